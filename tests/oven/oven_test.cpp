/*
 * Plays the baking levels by following the hand that shows where to press next. The helpers build
 * on each other: `openDoor` comes first, then `startBaking`, then `takeBakedTray`, and the tests
 * check positions, callbacks and sounds between or after these steps. Each helper that taps waits
 * for the hand to show first, because a tap that comes too early has no effect.
 */
#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace saporia {
namespace {

using testing::ElementsAre;

class OvenTest : public GameTest {
 protected:
  Node& part(const std::string& path) { return node("bgClip." + path); }
  // Worked out anew at each call, as the hand moves from one place to the next.
  Point fingertip() { return part("hand_mc").position() + Point{-14, 64}; }
  void waitForHand() {
    ASSERT_TRUE(tickUntil([this] { return showing("bgClip.hand_mc"); }));
  }
  void tapAtHand() {
    waitForHand();
    tap(fingertip());
  }
  void openDoor(int recipe, int level) {
    open(recipe, level);
    tapAtHand();
    tick(65);
  }
  // Puts the tray into the oven; the first tap then shuts the door and the second presses the
  // start button.
  void startBaking() {
    drag(centreOf("bgClip.item1"), part("ovan").position());
    tapAtHand();
    tapAtHand();
  }
  void takeBakedTray() {
    // The first tap stops the oven and the second opens its door.
    for (int taps = 0; taps < 2; ++taps) tapAtHand();
    waitForHand();
    // Pressed but not released: the caller decides how the tray is let go.
    press(fingertip());
  }
};

TEST_F(OvenTest, TakesNoTapUntilItHasArrived) {
  open(7, 3);
  tick(70);  // it has stood still for most of a second
  tap(part("ovan").position());
  tick(3);
  EXPECT_EQ(clip("bgClip.ovan").frame(), 1);
  tick(5);
  EXPECT_EQ(part("hand_mc").position(), part("ovan").position() + (Point{50, -100}));
}

TEST_F(OvenTest, AMissedTrayFliesHomeAndCannotBeTakenOnTheWay) {
  openDoor(4, 8);
  const Point home = part("item1").position();
  drag(home, {1100, 200});
  tick(10);
  // Still on its way home ten ticks after the drop, so this press must not catch it.
  press(centreOf("bgClip.item1"));
  EXPECT_EQ(stage().pointer().dragged(), nullptr);
  release();
  tick(21);
  EXPECT_EQ(part("item1").position(), home);
  EXPECT_EQ(part("hand_mc").position(), home - (Point{0, 200}));
  drag(home, {860, 400});  // only the tray's edge reaches the chamber
  EXPECT_TRUE(showing("bgClip.ovan.tray"));
}

TEST_F(OvenTest, CountsDownFromNineteenAndOnlyThenCanBeStopped) {
  openDoor(3, 6);
  startBaking();
  const auto& display = node<TextField>("bgClip.time_txt");
  tick(9);
  EXPECT_EQ(display.text(), "19");
  // The display goes from 19 to 1 in these 170 ticks, 18 steps of somewhat more than nine ticks on
  // average.
  tick(170);
  EXPECT_EQ(display.text(), "1");
  tap("bgClip.ovan.button1");
  EXPECT_EQ(callbacks().back(), "timerfun");
  tick();
  EXPECT_FALSE(display.visible);
  EXPECT_EQ(part("hand_mc").position(), (Point{804, 405}));
  EXPECT_EQ(part("ovan.tray.baked").alpha, 1);
}

TEST_F(OvenTest, TheBakedTrayStaysOnThePointerUntilPlacedAndEndsAShortClip) {
  openDoor(3, 6);
  startBaking();
  takeBakedTray();
  release();
  // Letting go at the same spot does not drop the tray; the tap that follows places it.
  EXPECT_EQ(stage().pointer().dragged(), &part("ovan.item2"));
  tap(fingertip());
  EXPECT_TRUE(showing("bgClip.item3"));
  EXPECT_FALSE(showing("bgClip.hand_mc"));
  EXPECT_THAT(callbacks(), ElementsAre("startfun", "handfun1", "timerfun", "handfun2", "startfun1", "finalfun"));
  EXPECT_EQ(std::ranges::count(sounds(), "objpick"), 3);
  EXPECT_TRUE(tickUntil([this] { return whereabouts().level == 7; }, 60));
}

TEST_F(OvenTest, ALongClipWaitsForItsDoorToBeShut) {
  openDoor(17, 6);
  startBaking();
  takeBakedTray();
  move(fingertip());
  release();
  // A short clip reaches its next level within as many ticks; here `finalfun` is still to come.
  tick(60);
  EXPECT_EQ(callbacks().back(), "startfun1");
  EXPECT_EQ(clip("bgClip.ovan.door").frame(), 9);
  tapAtHand();
  tick(10);
  EXPECT_EQ(clip("bgClip.ovan.door").frame(), 1);
  EXPECT_THAT(sounds(), ElementsAre("OvenOpen", "trayInsertOven", "OvenClose", "microwaveButton", "ovanrun",
                                    "microwaveButton", "OvenOpen", "OvenClose"));
}

}  // namespace
}  // namespace saporia
