/*
 * Plays the shopping levels of recipes whose shelves behave differently: a plain shelf, a list
 * with pages, a list that counts at the tap, and a supermarket with two aisles. The tests tap
 * items by number and read the answer from the sound, "yesobj" or "noobj", or none when the tap is
 * not judged. Positions and frames are then checked at fixed tick counts, so a change in the
 * timing of a flight, a page or a hint shows up here.
 */
#include "shopping/shopping_fixture.h"

namespace saporia {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

TEST_F(ShoppingTest, HintsShakeOneItemOfEachGroupThatIsStillWanted) {
  EXPECT_EQ(enterShop(2), 60);
  buy({28, 67, 13, 21, 3});
  tick(15);  // into the calm between two hints
  std::map<int, Point> places;
  for (int number = 1; number <= 68; ++number) places[number] = item(number).position();
  tick(40);
  std::vector<int> shaken;
  for (const auto& [number, place] : places) {
    // The comparison is exact on purpose: a shake leaves a trace of rounding in the position, and
    // that gives away which items were shaken. The check below keeps that trace under one unit.
    if (item(number).position() != place) shaken.push_back(number);
    EXPECT_LT(distance(item(number).position(), place), 1) << "a shake ends where it began";
  }
  EXPECT_THAT(shaken, ElementsAre(4, AnyOf(55, 56, 57)));
}

TEST_F(ShoppingTest, EachGroupIsBoughtOnceAndTheBasketLeavesAfterTheLast) {
  enterShop(2);
  EXPECT_EQ(tapItem(1), "noobj");
  EXPECT_TRUE(clip("bgClip.store.wrong_mc").playing());
  EXPECT_EQ(tapItem(28), "yesobj");
  // Belongs to the same group as 28, which has just been bought, so it is now as wrong as
  // something never wanted.
  EXPECT_EQ(tapItem(29), "noobj");
  EXPECT_FALSE(item(29).handCursor);
  tick(10);
  EXPECT_EQ(tapItem(28), "noobj") << "it is in flight";
  // With the 10 ticks above this makes 29, one short of landing. On the 30th the picture appears
  // in the basket and the flying item vanishes in the same tick.
  tick(19);
  EXPECT_FALSE(showing("bgClip.store.bucket.item1"));
  tick();
  EXPECT_TRUE(showing("bgClip.store.bucket.item1"));
  EXPECT_FALSE(item(28).visible);
  EXPECT_EQ(item(28).position(), (Point{-10, 156}));

  buy({55, 67, 4, 13, 21});
  EXPECT_EQ(tapItem(3), "yesobj");
  // After the last group a tap is no longer judged: it is silent rather than "noobj".
  EXPECT_EQ(tapItem(1), "");
  EXPECT_EQ(ticksUntilEnd(), 96);
  EXPECT_EQ(node("bgClip.store.bucket").position(), (Point{789, 192}));
}

TEST_F(ShoppingTest, TheListTurnsItsPagesAndOnlyTheOpenPageCanBeBought) {
  EXPECT_EQ(enterShop(10), 58);
  // Wanted, but on a later page; the same item is accepted at the end of the test.
  EXPECT_EQ(tapItem(55), "noobj");
  buy({11, 19, 25});
  EXPECT_EQ(node("bgClip.panel.panel2.it").alpha, 0.58);
  EXPECT_EQ(node("bgClip.panel.panel2.ti").alpha, 1);

  EXPECT_EQ(tapItem(1), "") << "the first group counts on its arrival";
  EXPECT_EQ(ticksUntil([this] { return blocked(); }), 30);
  EXPECT_THAT(sounds(), ElementsAre("yesobj"));
  EXPECT_EQ(item(1).position(), (Point{53, 83}));
  // This one is on the next page, but the stopper still lies over the shelf while the page turns.
  EXPECT_EQ(tapItem(33), "");
  EXPECT_EQ(ticksUntil([this] { return !blocked(); }), 102);
  EXPECT_EQ(clip("bgClip.panel.panel2").frame(), 6);
  EXPECT_EQ(node("bgClip.panel.panel2.it").alpha, 1);
  EXPECT_EQ(node("bgClip.panel.panel2.ti").alpha, 0);

  buy({33, 39, 46});
  EXPECT_EQ(tapItem(51), "yesobj");
  EXPECT_EQ(ticksUntil([this] { return !blocked(); }), 75) << "the last page has one entry";
  EXPECT_FALSE(showing("bgClip.panel.panel2"));
  EXPECT_EQ(tapItem(55), "yesobj");
  EXPECT_TRUE(blocked());
  EXPECT_EQ(ticksUntilEnd(), 24);
}

TEST_F(ShoppingTest, AListCanCountItsFirstGroupAtTheTapAndMarkUnderTheFinger) {
  enterShop(7);
  // Off the centre, so that a mark placed at the item's middle would be told from one under the
  // finger.
  const Point offCentre = item(1).bounds().centre() + Point{20, -20};
  EXPECT_EQ(soundOfTap(offCentre), "yesobj");
  EXPECT_LT(distance(node("bgClip.yes_mc").toStage({}), offCentre), 0.01);
  tick(30);
  EXPECT_EQ(item(1).position(), (Point{67, 23}));
  EXPECT_EQ(clip("bgClip.yes_mc").frame(), 1) << "a mark shows once";
}

TEST_F(ShoppingTest, TheSupermarketPansBetweenItsAislesAndFliesItsMarksIn) {
  EXPECT_EQ(enterShop(21), 103);
  const Node& checkout = node("bgClip.comingBackdrop");  // there from the start, to be rasterised while shopping
  EXPECT_FALSE(checkout.visible);
  EXPECT_FALSE(checkout.drawing().empty());
  tap("bgClip.bt1");
  EXPECT_FALSE(showing("bgClip.bt1"));
  // Turns back while the store is still panning; it must come to rest in its exact place all the
  // same.
  tick(20);
  tap("bgClip.bt2");
  tick(60);
  EXPECT_EQ(node("bgClip.store").position(), (Point{-10, -9}));
  EXPECT_EQ(node("bgClip.store.bucket").position(), (Point{525, 496}));

  EXPECT_EQ(tapItem(45), "yesobj");
  EXPECT_EQ(item(45).effects.halos.size(), 1U);
  tick(24);
  EXPECT_EQ(node("bgClip.yes_mc").position(), (Point{660, 263}));
  // The mark arrives after 24 ticks and by the 39th has left over the top of the stage, at y =
  // -315.
  tick(15);
  EXPECT_EQ(node("bgClip.yes_mc").position(), (Point{660, -315}));
  EXPECT_EQ(item(45).position(), (Point{725, 466}));
}

}  // namespace
}  // namespace saporia
