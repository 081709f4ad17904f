#include <gmock/gmock.h>

#include "levels/cutting/food_art.h"
#include "support/game_fixture.h"

namespace saporia::cutting {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Point kAside{200, 300};  // clear of the board, and of a knife that has not come there
constexpr int kSlideOutAndIn = 46;
constexpr int kEndDelay = 39;

class Cutting : public GameTest {
 protected:
  void begin(int recipe, int level = 2) {
    open(recipe, level);
    tick(70);
  }
  void pickUp() {
    tap(knife().position());
    tick(3);
  }
  void pressFor(int ticks, Point point = kAside) {
    press(point);
    tick(ticks);
    release();
  }
  void cut(int count = 1) {
    for (int done = 0; done < count; ++done) pressFor(4);
  }
  // Finishes one food after another, each with so many cuts.
  void cutFoods(std::initializer_list<int> cuts) {
    for (const int count : cuts) {
      cut(count);
      tick(kSlideOutAndIn);
    }
  }
  // The curtain starts to fall three ticks after a level has asked to end.
  void expectEndIn(int ticks) {
    const double up = node("screen_mc").y;
    tick(ticks + 2);
    EXPECT_EQ(node("screen_mc").y, up);
    tick();
    EXPECT_NE(node("screen_mc").y, up);
  }

  Clip& knife() { return clip("bgClip.knife_mc"); }
  Clip& board() { return clip("bgClip.cheese_mc"); }
  Clip& food() { return clip("bgClip.cheese_mc.ch"); }
};

TEST_F(Cutting, OnlyAPressOfFourTicksAfterThePickUpCuts) {
  begin(15);
  cut();
  EXPECT_TRUE(showing("bgClip.hand_mc"));
  EXPECT_FALSE(showing("bgClip.cheese_mc.ch.arrow_mc"));
  pressFor(30, knife().position());
  EXPECT_FALSE(showing("bgClip.try_mc"));

  pressFor(3);
  EXPECT_EQ(food().frame(), 1);
  EXPECT_TRUE(showing("bgClip.try_mc"));
  EXPECT_EQ(node("bgClip.try_mc").position(), (Point{631, 285}));
  pressFor(4);
  EXPECT_EQ(food().frame(), 2);
  EXPECT_THAT(sounds(), ElementsAre("cut1"));
  tick(30);
  EXPECT_FALSE(showing("bgClip.try_mc"));
  move({700, 500});
  EXPECT_EQ(knife().position(), (Point{700, 500}));
}

TEST_F(Cutting, FoodsFollowEachOtherWithTheirPoses) {
  begin(15);
  pickUp();
  cutFoods({9, 10, 2, 6});
  EXPECT_EQ(board().frame(), 5);
  EXPECT_EQ(board().position(), (Point{573, 362}));
  EXPECT_EQ(knife().frame(), 3);
  cut();
  EXPECT_EQ(knife().frame(), 2);
  cut(11);
  EXPECT_EQ(knife().frame(), 3);
  cut(8);
  EXPECT_EQ(knife().frame(), 1);
  tick(30);
  EXPECT_FALSE(knife().visible);
  expectEndIn(kEndDelay);
}

TEST_F(Cutting, AStrokeDuringASlideOutStartsItAnewAndBringsOneFood) {
  begin(20, 3);
  pickUp();
  cut(3);
  tick(10);
  pickUp();
  cut();
  tick(29);
  EXPECT_EQ(board().frame(), 1);
  tick(90);
  EXPECT_EQ(board().frame(), 2);
}

TEST_F(Cutting, QuickCutsCannotCarryASingleClipPastItsDoneFrame) {
  for (int pause = 0; pause < 4; ++pause) {
    begin(2);
    pickUp();
    while (board().frame() < 9) {
      cut();
      tick(pause);
    }
    ASSERT_TRUE(tickUntil([&] { return board().x < 0; })) << pause;
    EXPECT_EQ(board().frame(), 11) << pause;
  }
}

TEST_F(Cutting, TheHoldMovesTheFoodOnlyWhileAFingerIsDown) {
  begin(8);
  pickUp();
  cutFoods({20, 1, 11, 26, 3, 3});
  EXPECT_EQ(board().frame(), 10);
  EXPECT_TRUE(showing("dis_screen3"));
  pressFor(4);
  tick(10);
  EXPECT_EQ(food().frame(), 8);
  pressFor(20);
  EXPECT_EQ(food().frame(), 14);
  EXPECT_FALSE(showing("dis_screen3") || showing("bgClip.try_mc"));
  cut(10);
  expectEndIn(30 + kEndDelay);
}

TEST_F(Cutting, StrokesAreOffOnTheSwipeBoardEvenAfterALatePickUp) {
  begin(19);
  pickUp();
  cutFoods({25, 10, 15, 8, 6, 3, 6, 2});
  cut();
  pickUp();
  tick(kSlideOutAndIn);
  cut();
  EXPECT_EQ(food().frame(), 1);
  drag({500, 550}, {560, 550}, 1);
  EXPECT_TRUE(showing("bgClip.try_mc"));
  for (const int stop : {3, 5, 7, 9, 11, 14}) {
    drag({500, 550}, {560, 550}, 2);
    tick(33);
    EXPECT_EQ(food().frame(), stop);
  }
  expectEndIn(kEndDelay - 31);
}

TEST_F(Cutting, ATapSprinklesBetweenTheCutsOfTheLastFood) {
  begin(6);
  pickUp();
  cutFoods({28, 18, 1, 11, 2});
  tick(3);
  EXPECT_EQ(knife().frame(), 3);
  tap(kAside);
  tick(16 + 30);
  EXPECT_EQ(sounds().back(), "powder2");
  EXPECT_EQ(food().frame(), 20);
  cut(9);
  EXPECT_FALSE(knife().visible);
  expectEndIn(kEndDelay);
}

TEST_F(Cutting, AnArmingThatComesDuringThePeelingTurnsTheStrokesOnUntilTheNextRelease) {
  begin(10);
  pickUp();
  pickUp();  // its release starts the peeling, and its arming is still to come
  EXPECT_TRUE(knife().visible);
  EXPECT_EQ(knife().x, 1600);
  pressFor(10);
  EXPECT_EQ(board().frame(), 13);  // the release peels on by one frame, and takes the strokes away again
  EXPECT_FALSE(knife().visible);
  EXPECT_EQ(knife().x, 1600);
  pressFor(25);  // at once: the hold, armed again, does not lose the finger
  EXPECT_EQ(board().frame(), 38);
  tick(15);
  EXPECT_EQ(node("bgClip.hand_mc").position(), (Point{1083, 350}));
  pickUp();
  cut(7);
  EXPECT_EQ(board().frame(), 45);
  expectEndIn(kEndDelay);
}

TEST_F(Cutting, APeelerCaughtInFlightFliesOnAndIsOfferedAgainWhenItArrives) {
  open(10, 2);
  tick(5);
  const Point caught = knife().position();
  press(caught);
  tick(20);
  EXPECT_EQ(knife().position(), (Point{1083, 350}));
  EXPECT_TRUE(showing("bgClip.hand_mc"));
  release();
  EXPECT_EQ(board().frame(), 2);
}

Plan planOf(const std::string& food, const Pantry& pantry, const std::string& style = "plain") {
  return {Value::parse("{rest: [0, 0], style: " + style + ", foods: [{" + food + "}]}", "test.yaml"), pantry};
}

TEST(CuttingArt, EveryCutOfEveryIngredientHasAGuideAndChangesThePicture) {
  const Pantry pantry(findAssetDirectory());
  for (const auto& [name, ingredient] : pantry.ingredients()) {
    if (!ingredient.forms["bit"]) continue;
    const Plan plan = planOf("cut: " + name + ", done: 33, work: {slice: 14, dice: 24, mince: 33}", pantry);
    const FoodArt art(pantry, plan.foods.front());
    for (int frame = 1; frame < 33; ++frame) {
      ASSERT_FALSE(art.guide(frame).empty()) << name << frame;
      ASSERT_FALSE(art.paint(frame) == art.paint(frame + 1)) << name << frame;
    }
    EXPECT_TRUE(art.guide(33).empty()) << name;
  }
}

TEST(CuttingPlan, RefusesATableThatCouldNotBePlayed) {
  const Pantry pantry(findAssetDirectory());
  const std::pair<std::string, std::string> cases[] = {
      {"done: 1", "at least one cut"},
      {"done: 9, work: {slice: 5}", "ends before"},
      {"done: 9, work: {slice: 9, dice: 5}", "must rise"},
      {"done: 9, work: {grate: 9}", "expected one of"},
      {"done: 9", "needs `pound`"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { planOf("cut: onion, " + mistake.first, pantry, "hold"); },
                ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace saporia::cutting
