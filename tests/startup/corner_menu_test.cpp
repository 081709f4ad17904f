#include "support/periphery_fixture.h"

namespace saporia {
namespace {

class CornerMenuTest : public PeripheryTest {
 protected:
  void SetUp() override { launch(); }

  // A host of three frames, standing on its first, with a menu asked for in it before its art.
  Clip& addHost(const std::string& name, Point at) {
    Clip& host = run->game.make<Clip>(name, 3);
    host.moveTo(at);
    stage().dispatch([&] {
      run->bootUp.addConfigBtn(host);
      host.make("art");
    });
    return host;
  }
  static std::string inMenu(const std::string& host, const std::string& path) {
    return "root." + host + ".btnConfigMc.menu." + path;
  }
};

TEST_F(CornerMenuTest, StandsInTheCornerOfTheQuarterThatHoldsItsHost) {
  struct Case {
    Point host;
    int corner;
    Point origin;  // half the toggle, 50, less 22
  };
  const Case kCases[] = {{{300, 200}, 1, {28, 28}},  {{900, 200}, 2, {1252, 28}}, {{900, 600}, 3, {1252, 740}},
                         {{300, 600}, 4, {28, 740}}, {{640, 384}, 1, {28, 28}},   {{640, 600}, 1, {28, 28}},
                         {{1400, 600}, 1, {28, 28}}};
  for (const auto& [at, corner, origin] : kCases) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    addHost("host", at);
    const auto& menu = node<Clip>("root.host.btnConfigMc.menu");
    EXPECT_EQ(menu.frame(), 2 * corner - 1);
    EXPECT_LT(distance(node("root.host.btnConfigMc").toStage({}), origin), 1e-9);
    EXPECT_EQ(node("root.host.btnConfigMc").scaleX, 0.75);
    EXPECT_EQ(node(inMenu("host", "btnPrv")).children().size(), 1U);
    EXPECT_TRUE(showing(inMenu("host", "btnPrv.btnMainPrivacy")));
    EXPECT_TRUE(kStageBox.contains(node(inMenu("host", "btnPrv.btnMainPrivacy")).bounds().centre()));
    node("root.host").remove();
    tick();
  }
}

TEST_F(CornerMenuTest, TakesTheButtonsUntilItsHostShowsAnotherFrame) {
  Clip& first = addHost("first", {900, 600});
  EXPECT_EQ(first.children().back()->name(), "btnConfigMc");  // raised above the host's art

  // The consent-settings button that comes later shows in this menu, over the tray for one.
  Node& consent = node(inMenu("first", "btnCns.btnMainConsent"));
  consent.scaleX = 1;
  tick();
  EXPECT_EQ(node<Clip>("root.first.btnConfigMc.menu").frame(), 5);

  // A newer menu takes both buttons, and shows the tray for two.
  Clip& second = addHost("second", {300, 200});
  EXPECT_EQ(node<Clip>("root.second.btnConfigMc.menu").frame(), 2);
  EXPECT_TRUE(node(inMenu("first", "btnCns")).children().empty());
  EXPECT_EQ(&node(inMenu("second", "btnCns.btnMainConsent")), &consent);

  // Leaving the frame removes the menu; the buttons go back out of sight, and live on.
  second.gotoAndStop(2);
  tick();
  EXPECT_EQ(second.find("btnConfigMc"), nullptr);
  EXPECT_EQ(node("root.popups.shelf.btnMainConsent").path(), consent.path());
  EXPECT_FALSE(consent.showing());
  tick();
  EXPECT_NE(first.find("btnConfigMc"), nullptr);

  // So does removing the host with the menu in it.
  addHost("third", {300, 600});
  node("root.third").remove();
  tick();
  addHost("fourth", {300, 600});
  tap(inMenu("fourth", "btnPrv"));
  EXPECT_TRUE(showing("privacyPage"));
}

TEST_F(CornerMenuTest, NeedsTheStartUpSetUpAndASecondSetUpChangesNothing) {
  const PropLibrary props(findAssetDirectory());
  BootUp idle(stage(), device().platform(), props);
  Clip& host = run->game.make<Clip>("host");
  EXPECT_THAT([&] { idle.addConfigBtn(host); }, testing::ThrowsMessage<std::logic_error>("Call init method first"));
  EXPECT_TRUE(host.children().empty());

  run->bootUp.init(*run);
  EXPECT_EQ(std::ranges::count_if(run->game.children(), [](const auto& child) { return child->name() == "popups"; }),
            1);
}

}  // namespace
}  // namespace saporia
