/*
 * Lets the automatic player cook a recipe while a local server plays the consent page, then reads
 * from the server's requests what was answered. Every `cook` in a test shares the data directory,
 * so a second run finds the answers of the first.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "content/asset_directory.h"
#include "playtest/play.h"
#include "sample_server/sample_site.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

using testing::HasSubstr;

// The automatic player against the sample server, over real sockets, in one data directory for all runs.
class ConsentPlayTest : public testing::Test {
 protected:
  // Script and callback go to the same page; the start of the query tells them apart.
  static constexpr const char* kScriptRequest = "/consent.php?&";
  static constexpr const char* kCallback = "/consent.php?int_";

  ConsentPlayTest() { addPrivacyRoutes(server); }

  // Cooks the first recipe from the launch.
  bool cook() {
    Settings settings;
    // An address also brings the network up, with no separate setting.
    settings.privacyHost = server.address();
    std::ostringstream report;
    const bool finished = play({settings, data.path(), assets}, {.recipes = {1}}, report);
    lastReport = report.str();
    return finished;
  }

  std::string lastCallback() const {
    const std::vector<SampleServer::Request> callbacks = server.requests(kCallback);
    // Without a callback an empty text makes the test's matcher fail, where `back` on an empty
    // list would be undefined.
    return callbacks.empty() ? "" : callbacks.back().target;
  }

  SampleServer server;
  ScratchDirectory data;
  std::shared_ptr<const Assets> assets = std::make_shared<Assets>(findAssetDirectory());
  std::string lastReport;
};

TEST_F(ConsentPlayTest, TheFirstStartAnswersThePopupsAndTheSecondAsksNothing) {
  ASSERT_TRUE(cook()) << lastReport;
  EXPECT_EQ(server.requests(kScriptRequest).size(), 1U);
  EXPECT_THAT(lastCallback(), HasSubstr("int_agree=1&"));
  EXPECT_THAT(lastCallback(), HasSubstr("int_parental_check=1&"));

  ASSERT_TRUE(cook()) << lastReport;
  // Still one from the first run: the second does not even fetch the script.
  EXPECT_EQ(server.requests(kScriptRequest).size(), 1U);
  EXPECT_EQ(server.requests(kCallback).size(), 1U);
}

TEST_F(ConsentPlayTest, TheWheelTheKeypadAndTheSumAreAnsweredFromWhatTheyShow) {
  // Breaks off inside its condition, which each popup that uses it completes: a moved wheel in
  // one, a correct age in the other.
  const std::string next = "btn_next:{ x:'70', y:'20', text:'Next', onEf:'btn_next.alpha=0.4; if (";
  server.serve(
      "/consent.php",
      {"popup_group:{ year:{ scroll_a:{ x:'-170', y:'42' }, btn_cancel:{ x:'70', y:'100', text:'Cancel', alpha:'0.4',"
       " onPress:'int_agree=0; goto=game;' }, " +
       next +
       "scroll_a.yearMoved==true) [btn_next.alpha=1;];', onPress:'int_year=scroll_a.yearUser; goto=age;' } },"
       " age:{ agebtns9_a:{ x:'-170', y:'42' }, " +
       next +
       "agebtns9_a.correctValue==1) [btn_next.alpha=1;];', onPress:'if (agebtns9_a.correctValue==1) "
       "[int_age=agebtns9_a.userAge; goto=sum;];' } },"
       " sum:{ prtask_a:{ x:'-170', y:'42', version:'2', onPress:'if (prtask_a.state==1) [int_agree=1; goto=game;];' },"
       " btn_no:{ x:'70', y:'20', text:'Not now', onPress:'int_agree=0; goto=game;' } } }"});
  ASSERT_TRUE(cook()) << lastReport;
  // Only the solved sum sets `int_agree` to 1, and it is reached through the year and the age, so
  // this shows that all three popups were answered.
  EXPECT_THAT(lastCallback(), HasSubstr("int_age=35&int_agree=1&"));
  EXPECT_THAT(lastCallback(), HasSubstr("int_year=1990"));
}

}  // namespace
}  // namespace saporia
