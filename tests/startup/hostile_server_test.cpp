#include <gmock/gmock.h>

#include "startup/startup_fixture.h"

namespace saporia {
namespace {

using testing::HasSubstr;

constexpr int kTwentySeconds = 20 * kTicksPerSecond;

class HostileServerTest : public StartUpTest {
 protected:
  // Ticks as a window does, until the start page or for twenty seconds; tells whether the bar counted on the way.
  bool barCountedToTheStartPage() {
    bool counted = false;
    for (int ticks = 0; ticks < kTwentySeconds && whereabouts().screen != "startpage"; ++ticks) {
      host().letNetworkCatchUp();
      tick();
      counted = counted || (showing("bar_content.loadbar") && node("bar_content.loadbar.bar").scaleX >= 0.5);
    }
    return counted && whereabouts().screen == "startpage";
  }
  // Going to the background and back puts up the dialog to resume only if the busy flag is clear.
  bool busy() {
    host().setActive(false);
    host().setActive(true);
    tick();
    const bool asked = showing("resume_ui");
    if (asked) tap("resume_ui");
    return !asked;
  }
};

TEST_F(HostileServerTest, NoAnswerHoldsTheStart) {
  const auto commands = [](int count, const std::string& command) {
    std::string script = "onStart:'";
    for (int made = 0; made < count; ++made) script += command;
    return script + "'";
  };
  struct Case {
    SampleServer::Answer answer;
    std::string fault;     // the line that names it
    bool reported = true;  // the fallback's values are sent back, as for a failed request
  };
  const Case kCases[] = {
      {{"popup_group:{ self:{ btn_a:{ text:'Again', onPress:'goto=self;' } } }"}, "the popup 'self' has no way out"},
      {{"popup_group:{ ring1:{ btn_a:{ onPress:'goto=ring2;' } }, ring2:{ btn_a:{ onPress:'goto=ring3;' } },"
        " ring3:{ btn_a:{ onPress:'goto=ring1;' } } }"},
       "the popup 'ring1' has no way out"},
      {{"popup_group:{ idle:{ btn_a:{ text:'OK', onPress:'int_x=1; nothing.visible=false; str_y=str_game;' } } }"},
       "the popup 'idle' has no way out"},
      {{"popup_group:{ hidden:{ btn_a:{ x:'900', onPress:'goto=game;' }, btn_b:{ onPress:'goto=game;' },"
        " pic_cover:{ defPic:'BmpBgHoney', x:'-300', y:'-200', width:'600', height:'400' } } }"},
       "the popup 'hidden' has no way out"},
      {{commands(1'000'000, "int_a=1; ")}, "no popup script: the request failed"},
      {{commands(60'000, "a=1;")}, "the script does not come to an end", false},
      {{std::string(10 << 20, 'x')}, "no popup script: the request failed"},
      {{.body = "popup_group:{ a:{ btn_a:{ onPress:'goto=game;' } } }", .endless = true},
       "no popup script came in 150 ticks",
       false},
  };
  for (const Case& hostile : kCases) {
    SCOPED_TRACE(hostile.fault);
    server.serve("/consent.php", hostile.answer);
    logLines.clear();
    const std::size_t reportsBefore = server.requests(kCallback).size();
    start();
    EXPECT_TRUE(barCountedToTheStartPage());
    EXPECT_FALSE(busy());
    EXPECT_THAT(logLines, testing::Contains(HasSubstr(hostile.fault)));
    EXPECT_EQ(server.requests(kCallback).size(), reportsBefore + (hostile.reported ? 1 : 0));
  }
}

}  // namespace
}  // namespace saporia
