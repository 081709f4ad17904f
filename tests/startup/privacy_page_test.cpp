/*
 * Checks the privacy page that opens from the corner of the start page: its scrolling, what it
 * shows when the server fails, and how often its text is asked for. The constructor serves a
 * script that goes straight to the game, so no popup stands in the way. A test changes the answer
 * for kPage before it launches, because the text is fetched by the running game.
 */
#include "startup/startup_fixture.h"

namespace saporia {
namespace {

class PrivacyPageTest : public StartUpTest {
 protected:
  static constexpr const char* kPage = "/privacy.mobile.html";

  PrivacyPageTest() { serveScript("onStart:'goto=game;'"); }

  void launchAndOpen() {
    launch();
    ASSERT_TRUE(reachesStartPage());
    tapInCorner("btnPrv");
  }
  // Throws if nothing is drawn or if the first mark is not text, so a blank page fails the test.
  std::string firstLine() { return std::get<Text>(node("privacyPage.view.txt").drawing().at(0).what).text; }
};

TEST_F(PrivacyPageTest, ScrollsBetweenItsEndsAndCloses) {
  launchAndOpen();
  const Node& text = node("privacyPage.view.txt");
  const Node& thumb = node("privacyPage.btnScroll");
  drag(centreOf("play_btn"), centreOf("play_btn") - Point{0, 100});
  EXPECT_EQ(text.y, -440);
  // Five strokes of 650 go past the end of the text, so the thumb must stop at its limit. It moves
  // against the finger: down to 295 as the finger goes up.
  for (int time = 0; time < 5; ++time) drag({600, 700}, {600, 50});
  EXPECT_EQ(thumb.y, 295);
  for (int time = 0; time < 5; ++time) drag({600, 50}, {600, 700});
  EXPECT_EQ(thumb.y, -260);

  tap("privacyPage.btnClose");
  EXPECT_FALSE(showing("privacyPage"));
  EXPECT_EQ(whereabouts().screen, "startpage");
}

TEST_F(PrivacyPageTest, OnlyAFullTextIsCached) {
  launch();
  server.serve(kPage, {"An error page"});
  launchAndOpen();
  EXPECT_TRUE(firstLine().starts_with("Please connect"));
  server.serve(kPage, {.status = 503});
  launchAndOpen();
  // Neither of the two bad answers contains this title, so it comes from a text kept from before
  // them.
  EXPECT_EQ(firstLine(), "Privacy in Saporia");
}

TEST_F(PrivacyPageTest, ATextTooLongForTheCacheIsShownAllTheSame) {
  server.serve(kPage, {"<p>Long</p>" + std::string(70000, 'x')});
  launchAndOpen();
  EXPECT_EQ(firstLine(), "Long");
  EXPECT_FALSE(platform().files.exists("privacyPolicyHalvery/privacypolicy.ptx"));
}

TEST_F(PrivacyPageTest, IsAskedForSixTimesAtMost) {
  server.serve(kPage, {.status = 503});
  launch();
  for (std::size_t period = 1; period <= 7; ++period) {
    // One round is 240 ticks: these 238, the single one below and the one inside exchange(). The
    // count grows by one a round and stays at 6 in the seventh.
    tick(238);
    EXPECT_EQ(server.requests(kPage).size(), std::min<std::size_t>(period, 6));
    tick();
    exchange();
  }
}

}  // namespace
}  // namespace saporia
