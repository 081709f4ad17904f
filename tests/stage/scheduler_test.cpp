/*
 * Checks when delays, intervals, tweens and entrances run on a stage that the tests tick by hand.
 * noteTick() makes an action that appends the current tick number to ranAt, so one list shows both
 * when and how often callbacks ran. Thirty ticks make a second, which puts tick 3 at exactly 100
 * ms.
 */
#include <gmock/gmock.h>

#include "stage/transitions.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SchedulerTest : public StageTest {
 protected:
  Action noteTick() {
    return [this] { ranAt.push_back(stage.ticks()); };
  }

  Node& node = addBox(root, "node", {0, 0, 100, 100});
  std::vector<long> ranAt;
};

TEST_F(SchedulerTest, ADelayRunsOnceOnTheFirstTickAtWhichItHasPassed) {
  for (const double delay : {1000, 101, 100, 0}) node.after(delay, noteTick());
  // The outer action runs on tick 3, and the zero delay it starts there waits for tick 4 instead
  // of running in the same tick.
  node.after(100, [this] { node.after(0, noteTick()); });
  tick(60);
  EXPECT_THAT(ranAt, ElementsAre(1, 3, 4, 4, 30));
}

TEST_F(SchedulerTest, AnIntervalNeitherDriftsNorBursts) {
  int fast = 0;
  node.every(50, noteTick());
  node.every(1, [&] { ++fast; });
  tick(6);
  // Due times stay multiples of 50 ms: 50, 100, 150 and 200 fall in ticks 2, 3, 5 and 6.
  EXPECT_THAT(ranAt, ElementsAre(2, 3, 5, 6));
  EXPECT_EQ(fast, 6);
}

TEST_F(SchedulerTest, ATweenEasesEndsExactlyAndCompletesOnce) {
  node.tween(node, 1, {.x = 100}, noteTick());
  tick(15);
  // Half the time covers three quarters of the way, since the default ease slows down: 1 - 0.5 *
  // 0.5 = 0.75.
  EXPECT_DOUBLE_EQ(node.x, 75);
  tick(30);
  EXPECT_EQ(node.x, 100);
  EXPECT_THAT(ranAt, ElementsAre(30));
}

TEST_F(SchedulerTest, ATweenCancelsOnlyThoseThatShareAPropertyWithIt) {
  node.tween(node, 1, {.x = 300, .y = 300, .ease = Ease::Linear}, [] { ADD_FAILURE() << "was cancelled"; });
  node.tween(node, 1, {.alpha = 0}, noteTick());
  tick(10);
  root.tween(node, 1, {.x = -50}, noteTick());
  tick(60);
  EXPECT_EQ(node.x, -50);
  // The clash over x ends the whole first tween, so y stays at a third of 300.
  EXPECT_DOUBLE_EQ(node.y, 100);
  EXPECT_THAT(ranAt, ElementsAre(30, 40));
}

TEST_F(SchedulerTest, WhatANodeStartedEndsWithItEvenWithinTheSameTick) {
  Node& child = node.make("child");
  // Falls due on tick 1, at 33 ms, as do the child's 20 ms timers, which must no longer run.
  root.after(10, [this] { node.remove(); });
  child.after(20, noteTick());
  child.every(20, noteTick());
  child.eachTick(noteTick());
  child.tween(root, 0, {.x = 5}, noteTick());
  root.tween(child, 0, {.x = 5}, noteTick());
  stage.keyDown.connect(child, "key", [this](KeyEvent&) { noteTick()(); });
  tick(5);
  stage.key(Key::Back);
  EXPECT_THAT(ranAt, IsEmpty());
}

TEST_F(SchedulerTest, AClearedScopeCanBeUsedAgain) {
  Scope phase(stage);
  phase.eachTick([&] {
    // Clears the scope from inside its own callback on tick 1; the new delay then ends three ticks
    // later, on tick 4.
    phase.clear();
    phase.after(100, noteTick());
  });
  tick(10);
  EXPECT_THAT(ranAt, ElementsAre(4));
}

TEST_F(SchedulerTest, AnEntranceStartedAgainMidwayStillEndsAtHome) {
  node.x = 400;
  node.setScale(2);
  // The second start comes three ticks into the first, so home must not be read from where the
  // node then stands.
  for (int start = 0; start < 2; ++start) {
    flyIn(node, 1, Ease::ElasticInOut);
    EXPECT_LE(node.bounds().right(), 1e-9);
    zoomIn(node, 1, Ease::CubicInOut);
    tick(3);
  }
  tick(30);
  EXPECT_EQ(node.bounds(), (Rect{400, 0, 200, 200}));
}

}  // namespace
}  // namespace saporia
