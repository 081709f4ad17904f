/*
 * Plays single cooking steps in the whole game and checks what tilting, rubbing and stirring do to
 * the clips. A test opens a level, brings the items in the order the step offers them, feeds tilts
 * or pointer moves, and then reads frames, rotation and visibility. That order matters, because
 * pick() waits until an item takes presses and fails if it never does.
 */
#include <gmock/gmock.h>

#include "steps/step_fixture.h"

namespace saporia {
namespace {

TEST_F(StepTest, TiltingBackDuringASlowTurnTakesThePourBack) {
  open(15, 4);
  bring("item1");
  read(0.5, 0, 1, 20);
  EXPECT_FALSE(showing("dis_screen10"));
  // read() has levelled the device again, so these ticks run upright and undo the 20 tilted ones.
  tick(40);
  EXPECT_EQ(part("bowl").frame(), 1);
  EXPECT_EQ(part("item1").rotation, 0);
  EXPECT_TRUE(showing("dis_screen10"));

  read(0.5, 0, 1, 31);
  EXPECT_TRUE(part("bowl").playing());
}

TEST_F(StepTest, AContainerIsTippedWithItsLidOffAndATiedRollKeepsItsStrings) {
  const auto lidShown = [&](const std::string& item) {
    // A lid is drawn only if both the sprite's own mask and its prop have the layer.
    return std::ranges::any_of(part(item + ".art").drawing(), [](const Mark& mark) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      return sprite && (sprite->layers & sprite->prop->layers & kLidLayer) != 0;
    });
  };
  open(15, 11);  // the packet of cornmeal, in a slow turn that can be taken back
  bring("item1");
  EXPECT_TRUE(lidShown("item1"));
  read(0.5, 0, 1, 20);
  EXPECT_FALSE(lidShown("item1"));
  tick(40);
  EXPECT_TRUE(lidShown("item1")) << "upright again";

  open(16, 4);  // two rolls tied with string, on a plate, after the pan, its oil and the hob
  pick("st.st");
  release();
  bring("item1");
  bring("item2");
  read(0.5, 0, 1, 40);
  bring("item3");
  // Ten ticks stop mid-turn, which the rotation below proves, so the strings are checked while
  // tipped.
  read(0.5, 0, 1, 10);
  EXPECT_NE(part("item3").rotation, 0);
  EXPECT_TRUE(lidShown("item3"));
}

TEST_F(StepTest, TheSpongeRubsAnywhereOverTheSpiltButter) {
  open(11, 2);
  pick("item1");
  release();
  pick("item2");
  release();
  for (int stroke = 0; stroke < 32; ++stroke) {
    move({stroke % 2 ? 234.0 : 194.0, 440});  // over the tub, above the puddle
    tick();
  }
  EXPECT_EQ(part("item1").frame(), 71);
}

TEST_F(StepTest, StirringCountsOnlyInsideItsZoneAndIsSilentAfterAReleaseUntilItComesBack) {
  // Must come before open(), which builds the game from the settings as they are then.
  settings.accelerometer = false;
  open(15, 9);
  pick("st.st");
  release();
  for (const char* item : {"item1", "item2", "item3", "item4", "item5"}) {
    pick(item);
    dropAt({484, 485});
  }
  pick("item6");
  const auto stirringSounds = [&] { return std::ranges::count(sounds(), "SpreadingPan"); };
  // Each point is one pixel outside: x 536 against 535, y 374 against 373.
  for (const Point outside : {Point{536, 350}, Point{420, 374}}) move(outside);
  EXPECT_EQ(part("bowl").frame(), 65);
  EXPECT_TRUE(showing("bgClip.rub_cue"));

  for (const Point inside : {Point{535, 350}, Point{420, 373}}) move(inside);
  release();
  move({430, 350});
  EXPECT_EQ(part("bowl").frame(), 68);
  EXPECT_EQ(stirringSounds(), 1);
  // Leaving the zone and coming back is what brings the second sound.
  move({600, 350});
  move({430, 350});
  EXPECT_EQ(stirringSounds(), 2);

  for (int stroke = 0; stroke < 10; ++stroke) move({420.0 + stroke, 350});
  EXPECT_EQ(part("bowl").frame(), 80);
  EXPECT_EQ(carried(), nullptr);
  pick("item7");
  EXPECT_TRUE(showing("bgClip.pp"));  // the pan's front, once shown, stays until the level ends
}

}  // namespace
}  // namespace saporia
