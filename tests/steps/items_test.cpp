/*
 * Plays cooking levels through touches and device readings and checks the rules for items: which
 * can be picked, what a drop, tilt or shake does, and what the hint card shows. Most tests open a
 * level by recipe and number, bring its items in order and then read the frame of the bowl, which
 * tells how far the step has come. Settings such as the accelerometer or the motion source are
 * changed before open(), so that the level starts with them.
 */
#include <gmock/gmock.h>

#include "art/compose.h"
#include "steps/step_fixture.h"

namespace saporia {
namespace {

// The props and tints of a drawing's sprites, in order.
std::vector<std::pair<std::string, std::optional<Colour>>> spritesOf(const Drawing& drawing) {
  // Marks that are not sprites are passed over. The order is kept, so two drawings compare equal
  // only if the same props lie in the same order.
  std::vector<std::pair<std::string, std::optional<Colour>>> sprites;
  for (const Mark& mark : drawing) {
    if (const auto* sprite = std::get_if<Sprite>(&mark.what)) sprites.emplace_back(sprite->prop->name, sprite->tint);
  }
  return sprites;
}

TEST_F(StepTest, OnlyTheOfferedItemCanBePickedAndAMissFliesHome) {
  open(1, 3);
  ASSERT_TRUE(tickUntil([&] { return offered("item1"); }));
  const Point home = part("item1").position();
  // The hand points from 200 above the item on offer.
  EXPECT_EQ(part("hand_mc").position(), (home - Point{0, 200}));
  tap("bgClip.item2");
  EXPECT_EQ(carried(), nullptr);

  pick("item1");
  EXPECT_FALSE(showing("bgClip.item1.shadow1"));
  dropAt(kNowhere);
  // The flight home takes 30 ticks, and the item is not on offer again until it has landed.
  tick(29);
  EXPECT_FALSE(offered("item1"));
  tick();
  EXPECT_TRUE(offered("item1"));
  EXPECT_EQ(part("item1").position(), home);
  EXPECT_TRUE(showing("bgClip.item1.shadow1"));
}

class FalafelTest : public StepTest {
 protected:
  // Plays the level up to the point where the balls are on offer. A failed wait ends only this
  // helper, and the test itself would go on.
  void offerTheBalls() {
    open(5, 5);
    pick("btt");
    release();
    bring("item1");
    read(0.5);
    ASSERT_TRUE(tickUntil([&] { return offered("item2"); }));
  }
};

TEST_F(FalafelTest, PiecesAreTakenInAnyOrderAndOnlyOnce) {
  offerTheBalls();
  const Point third = centreOf("bgClip.item2.pic3") + Point{0, 30};  // clear of the two behind it
  press(third);
  dropAt(centreOf("bgClip.bowl"));
  EXPECT_FALSE(part("item2.pic3").visible);
  EXPECT_TRUE(part("item2.pic1").visible && part("item2.pic2").visible);
  EXPECT_EQ(part("bowl").frame(), 42);

  // The same spot is now empty: a ball that has been taken must not be found again, nor another
  // one in its place.
  press(third);
  EXPECT_EQ(carried(), nullptr);
}

// The balls' boxes overlap, and the last is drawn over the first.
TEST_F(FalafelTest, APressTakesTheBallDrawnUnderTheFingerAndAGapTakesNone) {
  offerTheBalls();
  press({961, 545});  // in the corner of the first ball's box, clear of every ball
  EXPECT_EQ(carried(), nullptr);
  release();

  press({1002, 580});  // on the first ball, inside the third one's box
  // What the pointer carries is the part "pp" and not the ball itself; which ball was taken shows
  // only in the picture that is now hidden.
  EXPECT_EQ(carried(), &part("pp"));
  EXPECT_FALSE(part("item2.pic1").visible);
  EXPECT_TRUE(part("item2.pic2").visible && part("item2.pic3").visible);
}

TEST_F(StepTest, TheLaterPotStepsOfTheFeijoadaBeginWithTheStoveOn) {
  start();
  for (const int level : {7, 8, 9, 10}) {
    // Each level is opened directly, without those before it, so it has to set the stove itself
    // and cannot rely on what an earlier one left.
    host().open(9, level);
    tick();
    EXPECT_EQ(part("sty.staon").frame(), 3) << "level " << level;
  }
}

TEST_F(StepTest, ATiltCountsOnlyStrictlyInsideItsWindow) {
  open(1, 3);
  bring("item1");
  // 0.3 and 0.7 are the edges of the window and do not count, 0.9 lies beyond it and -0.5 leans
  // the other way. Each is held for 20 ticks, so it is not a lack of time that stops the tilt.
  for (const double x : {0.3, 0.7, 0.9, -0.5}) read(x, 0, 1, 20);
  EXPECT_EQ(part("item1").rotation, 0);
  EXPECT_TRUE(showing("dis_screen"));

  read(0.31);  // one reading is enough, and righting the device does not undo it
  tick(15);
  EXPECT_TRUE(part("bowl").playing());
  ASSERT_TRUE(reaches("bowl", 39));
  EXPECT_EQ(part("item1").frame(), 2);
}

TEST_F(StepTest, TheCardShowsTheItemThatIsTiltedOrShaken) {
  const auto held = [&] { return spritesOf(clip("dis_screen.pl.held").drawing()); };
  const auto own = [&](const std::string& item) {
    // The card draws the item without its shadow, so that layer is left out before comparing.
    return spritesOf(withLayers(part(item + ".art").drawing(), ~kShadowLayer));
  };
  open(1, 3);
  bring("item1");
  EXPECT_EQ(held(), own("item1"));  // oil
  read(0.5);
  bring("item2");
  EXPECT_EQ(held(), own("item2"));  // salt, in its own shaker

  open(1, 5);
  bring("item1");
  ASSERT_TRUE(showing("dis_screen"));
  // Names the prop outright, since the comparison below would also hold if both drawings showed
  // the same wrong thing.
  EXPECT_THAT(held(), testing::Contains(testing::Pair("squeeze-bottle", testing::_)));  // ketchup
  EXPECT_EQ(held(), own("item1"));
}

TEST_F(StepTest, TheDraggedCardPoursTheColourOfTheFoodInHand) {
  motion = MotionSource::Pointer;
  const auto stream = [&] { return spritesOf(clip("dis_screen.pl.stream").drawing()); };
  const auto colourOf = [&](const std::string& food) {
    return host().game().assets().pantry.ingredient(Value::parse(food, "the test")).colour;
  };
  open(1, 3);
  bring("item1");
  ASSERT_TRUE(showing("dis_screen"));
  // Exactly one sprite is expected, tinted with the pantry's own colour for the food, so a fixed
  // tint could not pass both levels.
  EXPECT_THAT(stream(), testing::ElementsAre(testing::Pair("hint-stream", colourOf("oil"))));

  open(1, 5);
  bring("item1");
  ASSERT_TRUE(showing("dis_screen"));
  EXPECT_THAT(stream(), testing::ElementsAre(testing::Pair("hint-stream", colourOf("ketchup"))));
}

TEST_F(StepTest, EachShakeTakesTheStationToItsNextStop) {
  open(1, 3);
  bring("item1");
  read(0.5);
  bring("item2");
  // The stops are 8 frames apart and each shake gets 20 ticks, so standing exactly on the stop
  // shows that the bowl waits for the next shake.
  for (const int stop : {46, 54, 62}) {
    read(0, -0.3);
    tick(20);
    EXPECT_EQ(part("bowl").frame(), stop);
    EXPECT_EQ(clip("dis_screen").frame(), 2);
  }
  read(-0.3);  // the resting readings have set the other latch
  EXPECT_TRUE(reaches("bowl", 68));
  EXPECT_FALSE(showing("dis_screen"));
}

TEST_F(StepTest, WithoutAnAccelerometerShakenItemsGoInAndTheHoldPausesWithTheFinger) {
  settings.accelerometer = false;
  open(1, 3);
  for (const char* item : {"item1", "item2", "item3", "item4", "item5", "item6"}) bring(item);
  ASSERT_TRUE(reaches("bowl", 155));
  tick(3);
  press(kNowhere);
  tick(10);
  release();
  tick(10);
  // Of the 23 ticks since frame 155 only the 10 with the finger down count: 155 + 10 = 165.
  EXPECT_EQ(part("bowl").frame(), 165);

  press(kNowhere);
  tick(32);
  // The second press goes on from where the first left off: 165 + 32 = 197.
  EXPECT_EQ(part("bowl").frame(), 197);
  EXPECT_FALSE(showing("bgClip.stop_mc"));
  // Once for each of the two presses.
  EXPECT_THAT(sounds(), testing::Contains("Mixer").Times(2));
  EXPECT_TRUE(tickUntil([&] { return whereabouts().level == 4; }));
}

TEST_F(StepTest, AHandedBackToolCountsOnlyWhenArmedAndOnlyAtItsTarget) {
  settings.accelerometer = false;
  open(1, 4);
  pick("btt");
  release();
  for (const char* item : {"item1", "item2", "item3"}) bring(item);
  ASSERT_TRUE(reaches("bowl", 80));
  // At frame 80 the tool is not armed yet, so a drop on the right target still leaves it in the
  // hand.
  dropAt(centreOf("bgClip.bowl"));
  EXPECT_EQ(carried(), &part("item3"));

  ASSERT_TRUE(reaches("bowl", 89));
  // The same drop counts at frame 89, and the bowl runs on to 105. After that the target is the
  // plate, and the bowl no longer takes the tool.
  dropAt(centreOf("bgClip.bowl"));
  ASSERT_TRUE(reaches("bowl", 105));
  tick(20);
  dropAt(centreOf("bgClip.bowl"));
  EXPECT_EQ(carried(), &part("item3"));
  dropAt(centreOf("bgClip.plate1"));
  EXPECT_EQ(carried(), nullptr);
  EXPECT_TRUE(tickUntil([&] { return whereabouts().level == 5; }));
}

TEST_F(StepTest, AProxyStaysOnThePointerAndTheNextItemFollowsItWithoutAReturnFlight) {
  settings.accelerometer = false;
  open(1, 5);
  bring("item1");
  bring("item2");
  pick("item3");
  dropAt(kNowhere);
  // Twice the time a plain item needs to fly home, yet the proxy is still on the pointer.
  tick(60);
  EXPECT_EQ(carried(), &part("itt3"));
  dropAt(centreOf("bgClip.bowl"));
  ASSERT_TRUE(reaches("bowl", 78));
  tick(30);  // the fade and the slide
  pick("item4");
  EXPECT_EQ(carried(), &part("itt4"));
}

TEST_F(StepTest, OnlyFastUpAndDownStrokesInsideTheBoxRollTheDough) {
  open(3, 4);
  pick("item2");
  const auto stroke = [&](Point to) {
    move(to);
    tick();
  };
  stroke({650, 440});
  // A tick without a move, so the strokes start from rest.
  tick();
  // These go 20 up or down a tick and 30 or 40 sideways, and roll nothing: sideways speed does not
  // help.
  for (const double y : {460, 480, 460}) stroke({y * 2 - 300, y});
  EXPECT_EQ(part("bowl.cake").frame(), 1);
  // Now 21 a tick. The first stroke is judged by the slow one before it, so three strokes roll
  // twice and take the cake from frame 1 to 3.
  for (const double y : {481, 502, 523}) stroke({650, y});
  EXPECT_EQ(part("bowl.cake").frame(), 3);  // a move is judged by the speed of the tick before it

  stroke({380, 650});
  EXPECT_EQ(part("item2").position(), (Point{410, 590}));
  stroke({400, 500});
  // At x 400 the pin is out of the hand and at 401 it is back without a new press, so the edge
  // itself lies outside the box.
  EXPECT_EQ(carried(), nullptr);
  stroke({401, 500});
  EXPECT_EQ(carried(), &part("item2"));
}

// A second tap on the pan would run it on to its hand-back before the spatula has been picked.
TEST_F(StepTest, TheLidOfTheBananaPanTakesOneTap) {
  open(20, 4);
  bring("item1");
  bring("item2");
  read(0.5, 0, 1, 40);
  bring("item3");
  tick(70);
  // The first tap brings the pan to frame 67. The second must change nothing, though it gets the
  // same 60 ticks to do so.
  for (int tap = 0; tap < 2; ++tap) {
    press(centreOf("bgClip.bowl.hittt"));
    release();
    tick(60);
    EXPECT_EQ(part("bowl").frame(), 67);
  }
  EXPECT_TRUE(offered("item4"));
}

}  // namespace
}  // namespace saporia
