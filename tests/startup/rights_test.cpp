/*
 * Checks which advertising rights follow from the script's values, the publisher's flags, the
 * platform's consent form and the tracking prompt. launchWith() plays a first start with chosen
 * commands, and rights() packs four permissions into a string such as "sc-m", where a dash is a
 * refusal. Settings and flags have to be in place before launchWith(), which starts the game and
 * runs it past the gate's decisions.
 */
#include "startup/startup_fixture.h"

namespace saporia {
namespace {

class RightsTest : public StartUpTest {
 protected:
  // A first start whose script runs these commands and goes to the game.
  void launchWith(const std::string& commands) {
    // The game stops before its store is deleted, so nothing running still works with the file.
    // Without the deletion int_agree would be set from the case before, and the script's condition
    // would skip the commands.
    host().game().stop();
    platform().files.remove("stores/kelEU.json");
    serveScript("onStart:'if (int_agree==null) [" + commands + " int_agree=1; btnMainConsent=1; goto=game;];', " +
                popups);
    launch();
    tick(3);
  }
  // Storing, creating a profile, personalising and measuring.
  std::string rights() {
    const AdvertConsent& rights = bootUp().rights();
    return {rights.storageSupported() ? 's' : '-', rights.createPersonalisedAdsSupported() ? 'c' : '-',
            rights.selectPersonalisedAdsSupported() ? 'p' : '-', rights.measureAdPerformanceSupported() ? 'm' : '-'};
  }

  std::string popups;
};

TEST_F(RightsTest, FollowRegionAgeAndPublisherFlags) {
  settings.advertisingId = "id-1";
  settings.os = "AND";
  const std::string eu = "str_country=str_EU; ";
  const std::string byFlags = eu + "int_fundingchoice=2;";
  // Flags count by position and only with int_fundingchoice=2. In the row with "1" and "0010001",
  // consent flag 1 gives storing, and interest flags 3 and 7 give creating a profile and
  // measuring. In the last row flag 1 is missing on both sides, and the nine others give nothing.
  const std::array<std::string, 4> cases[] = {
      // commands, consent flags, legitimate-interest flags, rights
      {"", "", "", "scpm"},
      {"int_coppa_wr=1;", "", "", "scp-"},
      {eu + "int_coppa_eu=1; int_iba=1;", "1111111111", "1111111111", "----"},
      {eu + "int_iba=1;", "", "", "scpm"},
      {eu + "int_iba=0;", "1111111111", "1111111111", "----"},
      {byFlags, "", "1000000000", "s---"},
      {byFlags, "1", "0010001", "sc-m"},
      {byFlags, "0", "0111111111", "----"},
  };
  for (const auto& [commands, consent, interest, expected] : cases) {
    host().device().application().setDefault(kPublisherConsentKey, consent);
    host().device().application().setDefault(kLegitimateInterestsKey, interest);
    launchWith(commands);
    EXPECT_EQ(rights(), expected) << commands << consent << " " << interest;
    // Matches int_coppa_wr and int_coppa_eu alike. The identifier depends on this alone, so "id-1"
    // is expected even in rows that grant no right.
    const bool child = commands.find("coppa") != std::string::npos;
    EXPECT_EQ(bootUp().rights().getTrackingId().value_or("none"), child ? "none" : "id-1");
  }
}

TEST_F(RightsTest, ThePlatformFormHoldsTheGateAndReopensFromTheCorner) {
  launchWith("str_country=str_EU; int_fundingchoice=1;");
  // Far longer than the 150 ticks after which a missing script is given up: an open form is waited
  // for.
  tick(300);
  EXPECT_FALSE(bootUp().isInit());
  tap("consentForm.accept");
  ASSERT_TRUE(reachesStartPage());
  EXPECT_EQ(rights(), "scpm");

  launch();
  ASSERT_TRUE(reachesStartPage());
  tapInCorner("btnCns");
  tick(3);
  tap("consentForm.refuse");
  EXPECT_EQ(rights(), "----");
}

TEST_F(RightsTest, AFormThatFailsDoesNotHoldTheGate) {
  ConsentStandIn& form = host().device().consent();
  // The first failure stays switched on, so the second round runs with both.
  for (bool* failure : {&form.loadFails, &form.updateFails}) {
    *failure = true;
    launchWith("int_fundingchoice=1;");
    EXPECT_TRUE(bootUp().isInit());
  }
}

TEST_F(RightsTest, TheTrackingPromptIsShownOnlyWhereTheValuesAllowIt) {
  settings.advertisingId = "id-1";
  settings.os = "IOS";
  // Without int_ask_idfa no prompt appears, and the identifier is withheld although the device has
  // one. The last launch sets int_coppa too, so that value is not what decides.
  for (const char* commands : {"int_iba=1;", "int_iba=1; int_skip_fundingchoice=1; int_coppa=1;"}) {
    launchWith(commands);
    EXPECT_TRUE(bootUp().isInit());
    EXPECT_FALSE(bootUp().isIBA());
    EXPECT_EQ(bootUp().advertiserId(), std::nullopt);
  }
  launchWith("int_iba=1; int_skip_fundingchoice_idfa_form=1; int_coppa=1; int_ask_idfa=1;");
  tap("trackingPrompt.accept");
  tick();
  EXPECT_TRUE(bootUp().isIBA());
  EXPECT_EQ(bootUp().advertiserId(), "id-1");
}

TEST_F(RightsTest, ALaterRunKeepsTheAgeOfTheFirstAndClearsTheBusyFlag) {
  // Read when the corner button opens the popup, not at the first start, so int_coppa changes only
  // after the rights have been settled.
  popups =
      "popup_group:{ popup_parents_flag:{ ctrl_a:{"
      " onStart:'int_coppa=1; int_fundingchoice=1; int_skip_fundingchoice=1; goto=game;' } } }";
  launchWith("");
  ASSERT_TRUE(reachesStartPage());
  tapInCorner("btnCns");
  EXPECT_TRUE(bootUp().isCoppa());
  // The new value is stored, yet the rights stay those of the first run.
  EXPECT_EQ(rights(), "scpm");

  host().setActive(false);
  host().setActive(true);
  tick();
  // The dialog to resume comes up only when the busy flag is clear.
  EXPECT_TRUE(showing("resume_ui"));
}

TEST(StartUpPartsTest, AreMadeByTheStartUpControllerAlone) {
  // A private constructor also counts as not constructible here. The extra brackets keep the macro
  // from splitting its argument at the commas of the template.
  EXPECT_FALSE((std::is_constructible_v<AdvertConsent, Stage&, Platform&, GlobalValues&>));
  EXPECT_FALSE((std::is_constructible_v<AdId, Stage&, IdentifierService*, const GlobalValues&>));
}

}  // namespace
}  // namespace saporia
