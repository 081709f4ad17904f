#include "support/periphery_fixture.h"

namespace saporia {
namespace {

class AdvertsTest : public PeripheryTest {
 protected:
  static constexpr int kOverlay = 90;  // ticks

  AdvertsTest() { settings.adverts = Settings::Adverts::All; }

  // Launches, and waits until adverts may be shown.
  void ready() {
    launch();
    note(adverts().failedLoad, "failed");
    note(adverts().screenDismissed, "dismissed");
    note(adverts().rewardedClosed, "closed");
    tick(7 * kTicksPerSecond);
  }
  Adverts& adverts() { return run->adverts; }
  AdvertStandIn& interstitials() { return device().adverts().interstitials; }
  AdvertStandIn& rewarded() { return device().adverts().rewardedAdverts; }
  // One tick passes before the time watched and one after the tap, so 91 ticks watched come to 93
  // in all.
  void watchRewarded(int ticks) {
    adverts().showRewardAd();
    tick(1 + ticks);
    tap("advert.close");
    tick();
  }
};

TEST_F(AdvertsTest, AnInterstitialFollowsTheOverlayAndBothCoversLeaveAfterIt) {
  ready();
  adverts().showInterstitialAd();
  // Half of 90 is 45 ticks, at which the bar stands at half its full scale.
  tick(kOverlay / 2);
  EXPECT_DOUBLE_EQ(node("loadingMessageAd.progress_bar.bar").scaleX, 0.5);
  // Now 92 ticks since the request: the overlay is over and the advert lies above the black cover.
  tick(kOverlay / 2 + 2);
  EXPECT_TRUE(run->busy);
  EXPECT_FALSE(showing("loadingMessageAd.progress_bar"));
  EXPECT_GT(node("advert").depth(), node("blackCover").depth());

  tap("advert.close");
  EXPECT_EQ(events, Names{"dismissed"});
  // The covers leave one after the other: 35 ticks after closing only the loading message is gone,
  // after 65 the black cover too.
  tick(35);
  EXPECT_FALSE(showing("loadingMessageAd"));
  EXPECT_TRUE(showing("blackCover"));
  tick(30);
  EXPECT_FALSE(showing("blackCover"));
}

TEST_F(AdvertsTest, EveryRequestWithoutAnInterstitialFailsOnceAndLeavesNothingOnTheStage) {
  // The first case goes to the background and straight back, which still gets the request refused.
  const std::pair<const char*, Action> cases[] = {
      {"just activated", [&] { stage().setActive(false), stage().setActive(true); }},
      {"in the background", [&] { stage().setActive(false); }},
      {"the show fails", [&] { interstitials().showFails = true; }},
      {"none is loaded", [&] { interstitials().unload(); }},
  };
  for (const auto& [name, arrange] : cases) {
    SCOPED_TRACE(name);
    ready();
    arrange();
    adverts().showInterstitialAd();
    // These 125 ticks give the covers time to leave and a second failure time to appear.
    tick(kOverlay + 35);
    EXPECT_EQ(events, Names{"failed"});
    EXPECT_EQ(stage().root().children().size(), 1);
  }
}

TEST_F(AdvertsTest, TheBarStandsStillInTheBackground) {
  ready();
  adverts().showInterstitialAd();
  // 89 of the 90 ticks pass, the 200 in the background count for nothing, and the one after the
  // return ends the overlay.
  tick(kOverlay - 1);
  stage().setActive(false);
  tick(200);
  EXPECT_EQ(events, Names{});
  stage().setActive(true);
  tick();
  EXPECT_EQ(events, Names{"failed"});
}

TEST_F(AdvertsTest, EveryInterstitialRequestDestroysTheBannerViewAfterWhichTheBannerCallsChangeNothing) {
  ready();
  note(run->adverts.adMob().destroyBanner, "destroyed");
  BannerStandIn& banner = device().adverts().banners;
  EXPECT_EQ(banner.unitId, "banner");
  adverts().setVisibility(true);
  EXPECT_TRUE(banner.visible);

  // A request refused in the background leaves the banner view alone.
  stage().setActive(false);
  adverts().showInterstitialAd();
  stage().setActive(true);
  EXPECT_EQ(events, Names{"failed"});
  EXPECT_FALSE(banner.destroyed);

  // Long enough after the return for requests to be accepted again.
  tick(8 * kTicksPerSecond);
  // The second pass finds the view already destroyed, and the signal is sent all the same.
  for (int request = 0; request < 2; ++request) {
    events.clear();
    adverts().showInterstitialAd();
    // No tick has passed since the request, so the view goes inside the call and not when the
    // advert appears.
    EXPECT_EQ(events, Names{"destroyed"});
    EXPECT_TRUE(banner.destroyed);
    tick(kOverlay + 2);
    tap("advert.close");
    // Lets both covers leave before the next request.
    tick(70);
  }
  // Emptied so that the text looked for below can come only from the next call.
  logged.clear();
  adverts().setVisibility(true);
  EXPECT_FALSE(banner.visible);
  EXPECT_THAT(logged, testing::HasSubstr("cant change visibility - do you have an ad loaded?"));
}

TEST_F(AdvertsTest, ARunShowsEightInterstitialsAtMost) {
  ready();
  int shown = 0;
  for (int request = 0; request < 10; ++request) {
    adverts().showInterstitialAd();
    tick(kOverlay + 2);
    // Back closes each advert that did appear; the last two of the ten requests bring none.
    if (showing("advert")) ++shown, stage().key(Key::Back);
  }
  EXPECT_EQ(shown, 8);
  // The refused requests must not leave a cover behind either.
  tick(70);
  EXPECT_EQ(stage().root().children().size(), 1);
}

TEST_F(AdvertsTest, RequestsFollowAgeAndConsent) {
  using enum AdvertRequest::Rating;
  // An empty rating gives T, but an unknown "X" gives Unspecified. With both child flags set,
  // int_coppa_eu wins and only underAge is true. int_coppa_wr sets neither mark but makes the
  // request non-personalised.
  const struct {
    nlohmann::json globals;
    AdvertRequest::Rating rating;
    bool underAge, child, nonPersonalised;
  } cases[] = {
      {{{"str_content_rating", ""}}, T, false, false, false},
      {{{"str_content_rating", "G"}, {"int_coppa_eu", 1}, {"int_coppa", 1}}, G, true, false, false},
      {{{"str_content_rating", "X"}, {"int_coppa", 1}}, Unspecified, false, true, false},
      {{{"int_coppa_wr", 1}}, T, false, false, true},
      {{{"int_iba", 0}}, T, false, false, true},
  };
  // Without an identifier, startApp() would set int_iba to 0 and blur what the last column tests.
  settings.advertisingId = "abc";
  const nlohmann::json adult = globals;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.globals.dump());
    // Starts from the adult values again, so that a flag of one case does not stay for the next.
    globals = adult;
    globals.update(each.globals);
    launch();
    const AdvertRequest& request = interstitials().requests.back();
    EXPECT_EQ(
        std::tie(request.maxContentRating, request.underAgeOfConsent, request.childDirected, request.nonPersonalised),
        std::tie(each.rating, each.underAge, each.child, each.nonPersonalised));
  }
}

TEST_F(AdvertsTest, TestModeAsksForTheNetworksSampleUnitsOnEverySystem) {
  const std::string sample = "ca-app-pub-3940256099942544/";
  const struct {
    const char* os;
    bool testAdverts;
    std::string interstitial, rewarded;  // empty: none asked for
  } cases[] = {
      {"AND", false, "interstitial", "rewarded"},
      {"AND", true, sample + "1033173712", sample + "5224354917"},
      {"IOS", false, "", ""},
      {"IOS", true, sample + "4411468910", sample + "1712485313"},
  };
  // The latest request counts; none at all gives an empty text, as iOS without test adverts
  // expects.
  const auto lastUnit = [](const AdvertStandIn& advert) {
    return advert.requests.empty() ? "" : advert.requests.back().unitId;
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.os) + (each.testAdverts ? " test" : ""));
    device().platform().system.os = each.os;
    device().platform().settings.set("test_adverts", each.testAdverts ? "on" : "off");
    interstitials().requests.clear();
    rewarded().requests.clear();
    launch();
    EXPECT_EQ(lastUnit(interstitials()), each.interstitial);
    EXPECT_EQ(lastUnit(rewarded()), each.rewarded);
  }
}

TEST_F(AdvertsTest, ARewardIsEarnedByWaitingAndCountsForThatRequestOnly) {
  ready();
  // 80 ticks are too few for the reward, and the 91 below are enough.
  watchRewarded(80);
  EXPECT_FALSE(adverts().didReceiveReward());
  watchRewarded(91);
  EXPECT_TRUE(adverts().didReceiveReward());

  // The refused request clears the reward earned before it.
  stage().setActive(false);
  adverts().showRewardAd();
  EXPECT_FALSE(adverts().didReceiveReward());
  EXPECT_EQ(events, (Names{"closed", "closed", "failed"}));
}

TEST_F(AdvertsTest, AFailedRewardedShowLoadsTheNext) {
  ready();
  rewarded().showFails = true;
  adverts().showRewardAd();
  // Gives the next advert time to load after the failure.
  tick(2);
  rewarded().showFails = false;
  watchRewarded(91);
  EXPECT_EQ(events, (Names{"failed", "closed"}));
}

TEST_F(AdvertsTest, EachRefusalWithoutANetworkStacksADialogThatClosesOnItsOwn) {
  // Loads fail throughout, so the last request finds no advert either, yet with the network back
  // it opens no dialog.
  rewarded().loadFails = true;
  ready();
  adverts().showRewardAd();
  adverts().showRewardAd();
  EXPECT_EQ(events, (Names{"failed", "failed"}));
  // Two refusals made two dialogs, so closing one leaves the other showing.
  tap("noNetworkDialog.okBtn");
  ASSERT_TRUE(showing("noNetworkDialog"));
  tap("noNetworkDialog.closeBtn");

  device().reachability().change(true);
  adverts().showRewardAd();
  EXPECT_FALSE(showing("noNetworkDialog"));
}

TEST_F(AdvertsTest, OnlyAReturnOfTheNetworkReloadsAndNotInTheBackground) {
  const auto report = [this](std::initializer_list<bool> states) {
    for (const bool reachable : states) device().reachability().change(reachable), tick();
  };
  settings.network = Settings::Network::Up;
  // Nothing can load at first, so what is loaded later must come from the reload.
  rewarded().loadFails = interstitials().loadFails = true;
  ready();
  rewarded().loadFails = interstitials().loadFails = false;
  // The network is up already, so the first report is no return, and the second leaves it down.
  report({true, false});
  stage().setActive(false);
  report({true, false, true});
  EXPECT_EQ(run->networkReturns, 0);

  // All the changes made in the background come to a single return once the game is active.
  stage().setActive(true);
  tick();
  EXPECT_EQ(run->networkReturns, 1);
  EXPECT_TRUE(rewarded().isLoaded() && interstitials().isLoaded());
  report({false, true});
  EXPECT_EQ(run->networkReturns, 2);
}

}  // namespace
}  // namespace saporia
