#include "support/periphery_fixture.h"

namespace saporia {
namespace {

using DeviceServicesTest = PeripheryTest;

TEST(Links, OnlyWebAndStoreAddressesAreAllowed) {
  for (const char* url : {"http://a.example/x?y=1", "HTTPS://a.example", "market://details?id=a", "itms-apps://a/b"}) {
    EXPECT_TRUE(isAllowedLink(url)) << url;
  }
  // Refused are a missing or foreign scheme, an allowed one that is not at the very start, a
  // control character such as a newline or \x7f, and a scheme without its two slashes.
  for (const char* url : {"", "file:///etc/passwd", "javascript:go('http://a')", "--help", " http://a", "/bin/sh",
                          "http://a.example/\nb", "market://a\x7f", "https:a"}) {
    EXPECT_FALSE(isAllowedLink(url)) << url;
  }
}

TEST_F(DeviceServicesTest, ALinkLeavesTheGameAndComesBackUnlessTheWindowLostItsFocus) {
  launch();
  note(stage().deactivated, "away");
  note(stage().activated, "back");
  device().links().open(stage(), "https://a.example");
  tick(70);
  EXPECT_EQ(events, (Names{"away", "back"}));

  device().links().open(stage(), "https://a.example");
  // With the window out of focus, the same 70 ticks bring no return.
  device().links().hasFocus = [] { return false; };
  tick(70);
  EXPECT_EQ(events, (Names{"away", "back", "away"}));
}

TEST_F(DeviceServicesTest, EachStoreAllowsSoManyReviewsAVersionBeforeTheDialog) {
  using enum RatingService::Store;
  const struct {
    RatingService::Store store;
    int reviews;
    bool limitReached;
    Names events;
  } cases[] = {
      {AppStore, 4, true, {"limit"}}, {GooglePlay, 2, true, {}}, {Unknown, 2, false, {}}, {Amazon, 0, false, {}}};
  for (const auto& each : cases) {
    // The longer text counts as a new version, so each store starts with no reviews used.
    device().platform().system.version += ".1";
    device().rating().store = each.store;
    device().rating().reviewRequests = 0;
    launch();
    note(run->adverts.rateBox()->reviewLimitReached, "limit");
    // The loop runs once more than there are reviews: with 4, calls 1 to 4 ask the store and call
    // 5 opens the dialog.
    for (int request = 0; request <= each.reviews; ++request) {
      EXPECT_FALSE(showing("ratingDialog"));
      run->adverts.rateBox()->showRatingDialog();
    }
    EXPECT_TRUE(showing("ratingDialog"));
    EXPECT_EQ(device().rating().reviewRequests, each.reviews);
    // Google Play reaches its limit too, but without the signal.
    EXPECT_EQ(events, each.events);
    // A review request leaves the shell busy, and it must be free again within ten seconds.
    EXPECT_EQ(run->busy, each.reviews > 0);
    tick(10 * kTicksPerSecond);
    EXPECT_FALSE(run->busy);
    // Launching again shows that the reached limit is kept beyond the run.
    launch();
    EXPECT_EQ(run->adverts.rateBox()->isRatingControllerLimitReached(), each.limitReached);
  }
}

TEST_F(DeviceServicesTest, TheRatingDialogIsDueFromTheSecondLaunchAndRemembersEachAnswer) {
  settings.storeUrl = "https://store.example/saporia";
  // Looked up at each use, because answer() launches a new run.
  const auto prompt = [this]() -> RatingPrompt& { return *run->adverts.rateBox(); };
  const auto answer = [&](const std::string& button) {
    prompt().showRatingDialog();
    tap("ratingDialog." + button);
    launch();
  };
  launch();
  // A counted event does not make the dialog due on the first launch.
  prompt().incrementEventCounter();
  EXPECT_FALSE(prompt().areRatingConditionsMet());
  launch();
  EXPECT_TRUE(prompt().areRatingConditionsMet());

  answer("later");
  EXPECT_FALSE(prompt().areRatingConditionsMet());
  // "later" puts the dialog off for that day only, so moving the day on by one makes it due again.
  ++device().rating().today;
  EXPECT_TRUE(prompt().areRatingConditionsMet());
  answer("never");
  // "never" stops the dialog without counting as a rating or opening the store.
  EXPECT_FALSE(prompt().areRatingConditionsMet() || prompt().didRateCurrentVersion());
  EXPECT_TRUE(device().links().opened.empty());
  answer("rate");
  EXPECT_EQ(device().links().opened, std::vector{settings.storeUrl});
  EXPECT_TRUE(prompt().didRateCurrentVersion());
}

TEST_F(DeviceServicesTest, PushAsksWhileBusyAndThenOpensOnlySoundLinks) {
  settings.push = true;
  settings.network = Settings::Network::Up;
  launch();
  run->adverts.startPushNotifications();
  EXPECT_TRUE(run->busy);
  tap("pushPrompt.accept");
  tick();
  EXPECT_FALSE(run->busy);
  EXPECT_TRUE(device().push().registered);

  using Kind = PushService::Notification::Kind;
  // Each payload is sent as received and as selected. Only the last one holds an allowed link, and
  // only its selection opens it, so one opened link is expected in all.
  for (const char* payload : {"not json", "[]", "{}", R"({"market_url":null})",
                              R"({"market_url":"file:///etc/passwd"})", R"({"market_url":"market://a"})"}) {
    device().push().notification.emit({{}, Kind::Received, payload});
    device().push().notification.emit({{}, Kind::Selected, payload});
  }
  EXPECT_EQ(device().links().opened, Names{"market://a"});
  EXPECT_THAT(logged, testing::HasSubstr(
                          R"(a notification was selected while the game was active: {"market_url":"market://a"})"));
  // The log text differs in the background, and the last field, true, adds that the notification
  // started the game.
  stage().setActive(false);
  device().push().notification.emit({{}, Kind::Action, "{}", true});
  EXPECT_THAT(logged, testing::HasSubstr(
                          "a notification was acted on while the game was in the background, and started it: {}"));
}

TEST_F(DeviceServicesTest, PushKeepsTheShellBusyOnlyWhileTheDeviceAsksAndRegistersOnlyWhenAllowed) {
  using enum PushService::Authorisation;
  settings.push = true;
  settings.network = Settings::Network::Up;
  const struct {
    PushService::Authorisation answer;
    bool asks, registers;
  } cases[] = {{Authorised, false, true}, {NotDetermined, true, false}, {Denied, false, false}, {Other, false, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.answer));
    PushStandIn& push = device().push();
    push.answer = each.answer;
    push.showWhileActive.reset();
    push.consented = push.registered = false;
    launch();
    run->adverts.startPushNotifications();
    // These three hold right after the call, whatever the answer is.
    EXPECT_EQ(std::tuple(push.showWhileActive, push.consentRequired, push.consented), std::tuple(false, true, true));
    tick();
    // Only an undecided player is asked, and until the prompt is answered the shell stays busy and
    // nothing is registered.
    EXPECT_EQ(std::tuple(run->busy, showing("pushPrompt"), push.registered),
              std::tuple(each.asks, each.asks, each.registers));
  }
}

TEST_F(DeviceServicesTest, PushNeedsBothANetworkAndTheRight) {
  settings.push = true;
  for (const bool network : {false, true}) {
    device().reachability().change(network);
    // Each pass lacks one thing: the first the network, the second purpose 4, whose character is
    // 0.
    allowPurposes(network ? "1110111111" : "1111111111");
    launch();
    run->adverts.startPushNotifications();
    EXPECT_FALSE(device().push().consented || showing("pushPrompt"));
  }
}

TEST_F(DeviceServicesTest, TheAppGroupIsMadeOnceAndIsEnabledOnApplesSystemsWhenItsServiceIsReady) {
  using testing::ThrowsMessage;
  launch();
  Platform& platform = device().platform();
  SingleInstance<AppGroup> unmade;
  EXPECT_THAT([&] { unmade.instance(); }, ThrowsMessage<SingleInstanceError>("Call init method first"));
  // Made directly and not through init(), the object throws.
  EXPECT_THAT([&] { AppGroup({}, stage(), platform); },
              ThrowsMessage<SingleInstanceError>("Instantiate with init() first"));

  for (const auto& [os, enabled] : {std::pair{"AND", false}, {"IOS", true}, {"MAC", true}}) {
    SCOPED_TRACE(os);
    platform.system.os = os;
    const int setUps = device().appGroup().setUps;
    SingleInstance<AppGroup> single;
    AppGroup& group = single.init(stage(), platform);
    // A second init() hands back the same object and sets nothing up again, so setUps grows by one
    // in all.
    EXPECT_EQ(&single.init(stage(), platform), &group);
    EXPECT_EQ(&single.instance(), &group);
    EXPECT_EQ(device().appGroup().setUps, setUps + 1);
    // It is enabled only after a tick, and on "AND" not even then; the key-value store works all
    // the same.
    EXPECT_FALSE(group.isEnabled());
    tick();
    EXPECT_EQ(group.isEnabled(), enabled);
    EXPECT_TRUE(group.setKeyValue("installedGames", os));
    EXPECT_EQ(group.getKeyValue("installedGames"), os);
  }

  platform.appGroup = nullptr;
  SingleInstance<AppGroup> without;
  tick();
  // The left side runs first and makes the instance that the right side needs; with no service it
  // is not enabled and stores nothing.
  EXPECT_FALSE(without.init(stage(), platform).isEnabled() || without.instance().setKeyValue("installedGames", "a"));
  EXPECT_EQ(without.instance().getKeyValue("installedGames"), std::nullopt);
}

}  // namespace
}  // namespace saporia
