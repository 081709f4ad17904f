/*
 * Runs the preloader with a start-up that finishes only when the test says so. Two spans of five
 * seconds matter, 150 ticks each: a timer that runs from construction and a bar that waits for
 * start-up.
 */
#include "shell/preloader.h"

#include "support/idle_periphery.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

struct HeldStartUp : StartUp {
  void init(ShellServices&) override {}
  bool isInit() const override { return done; }
  void addConfigBtn(Node&) override {}

  bool done = false;
};

class PreloaderTest : public StageTest {
 protected:
  static Clip& makeBar(Node& parent) {
    Clip& bar = parent.make<Clip>("bar_content", 2);
    bar.make("loadbar").make("bar");
    bar.make<TextField>("Loader_txt", Rect{0, 0, 100, 30});
    return bar;
  }
  const std::string& percentage() const { return bar.child<TextField>("Loader_txt").text(); }

  Clip& bar = makeBar(root);
  RunState state;
  HeldStartUp startUp;
  IdleCrossPromotion crossPromotion;
  int left = 0;
  // Declared last because it takes references to the members above, which must be built before it
  // and outlive it.
  Preloader preloader{bar, state, startUp, crossPromotion, [this] { ++left; }};
};

TEST_F(PreloaderTest, ItsFiveSecondsRunFromTheStartWhileStartUpIsStillAtWork) {
  tick(149);
  EXPECT_FALSE(preloader.interstitialSkip());
  tick();
  EXPECT_TRUE(preloader.interstitialSkip());
  tick(300);
  // Start-up is not done, so the bar has not begun even after 450 ticks.
  EXPECT_EQ(percentage(), "");
  EXPECT_EQ(left, 0);
}

// The bar needs five seconds after start-up and the timer five from the start, so the timer has always run out by
// the first look.
TEST_F(PreloaderTest, TheStartPageWaitsForTheBarAndTheTimer) {
  startUp.done = true;
  tick(150);
  EXPECT_EQ(percentage(), "100%");
  EXPECT_TRUE(preloader.interstitialSkip());
  // The bar is full at tick 150, and the page is left exactly once, 30 ticks later.
  tick(29);
  EXPECT_EQ(left, 0);
  tick();
  EXPECT_EQ(left, 1);
  EXPECT_EQ(bar.child("loadbar.bar").scaleX, 1);
}

}  // namespace
}  // namespace saporia
