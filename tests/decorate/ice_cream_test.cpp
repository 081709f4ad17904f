/*
 * Plays the ice cream decorating level by touch and reads the result from clip frames, positions
 * and bite holes. Each test opens a category, takes a choice from its panel and puts it on the
 * scoop by tap or drag. Opening lasts two slide times, so that the panel is at rest before a
 * choice is touched.
 */
#include "decorate/decorate_fixture.h"

namespace saporia {
namespace {

class IceCreamTest : public DecorateTest {
 protected:
  void openCategory(int category) {
    touch("panel.panel.c" + std::to_string(category));
    tick(2 * kSlide);
  }
  Point scoop() { return centreOf("plate.ice1"); }
};

TEST_F(IceCreamTest, AMissedToppingStaysOnThePointerAndKeepsItsCategory) {
  open(20);
  openCategory(3);
  // No tick passes between these two touches, so choice 2 still counts for category 3 while the
  // panel moves on to 4.
  touch("panel.panel.c4");
  touch("panel1.panel1.c2");
  tick(2 * kSlide);
  EXPECT_EQ(frameOf("panel1.panel1"), 4);
  EXPECT_NE(stage.pointer().dragged(), nullptr);
  EXPECT_EQ(part("done_bt").y, 693);
  tap(scoop());
  EXPECT_EQ(stage.pointer().dragged(), nullptr);
  EXPECT_EQ(frameOf("plate.ice1.c3"), 2);
  EXPECT_EQ(frameOf("plate.ice1.c4"), 9);
}

TEST_F(IceCreamTest, ThePanelEndsOnTheLastCategoryPressedAndReopensAfterClosing) {
  open(20);
  touch("panel.panel.c1");
  // Five ticks are less than one slide of 16, so category 5 is pressed with the panel still
  // moving.
  tick(5);
  openCategory(5);
  EXPECT_EQ(frameOf("panel1.panel1"), 5);
  touch("panel1.close_mc");
  tick(2 * kSlide);
  EXPECT_EQ(frameOf("panel1.panel1"), 12);
  openCategory(5);
  EXPECT_EQ(part("panel1").x, 1172);
}

TEST_F(IceCreamTest, ARewardFreesTheOddChoices) {
  adverts.supported = true;
  open(21);
  openCategory(2);
  touch("panel1.panel1.c9");
  EXPECT_EQ(stage.pointer().dragged(), nullptr);
  adverts.rewarded = true;
  adverts.rewardedClosed.emit();
  drag("panel1.panel1.c9", scoop());
  EXPECT_EQ(frameOf("plate.c2"), 9);
}

TEST_F(IceCreamTest, TheThirdBiteLeadsStraightToTheFinale) {
  open(20);
  openCategory(3);
  drag("panel1.panel1.c2", scoop());
  tick(2 * kSlide);
  touch("done_bt");
  tick(4);
  // The fourth tap must add no hole after the third bite.
  for (int bite = 0; bite < 4; ++bite) tap(scoop());
  EXPECT_EQ(part("plate.ice1.c3").effects.holes.size(), 3U);
  EXPECT_TRUE(part("plate.ice1.c1").effects.holes.empty());
  EXPECT_EQ(part("plate.ice1").alpha, 0);
  tick(230);
  EXPECT_EQ(part("plate.ice1").alpha, 1);
  EXPECT_TRUE(part("plate.ice1.mc").effects.holes.empty());
  EXPECT_EQ(clip("mute_mc").position(), (Point{1205, 61}));
  touch("again_btn");
  EXPECT_EQ(screen(), "startpage");
}

}  // namespace
}  // namespace saporia
