/*
 * Plays small hand-written levels in the real shell to check how the step engine treats a callback
 * that comes too early or that no step takes. A test sets levelFile first and then launches and
 * opens level 3; arriving at level 4 shows that the script ran to its end.
 */
#include "game/level_factory.h"
#include "shell/shell_fixture.h"

namespace saporia {
namespace {

// Cooking levels written for the test, inside the real shell.
class StepEngineTest : public ShellTest {
 protected:
  // Every level number gets the same script, and only the recipe's own assets vary. The qualified
  // call reaches the free function, which this member would otherwise hide.
  std::unique_ptr<Level> makeLevel(HostServices& host, int recipe, int) override {
    return saporia::makeLevel({stage, host, assets, assets.recipe(recipe), Value::parse(levelFile, "level.yaml")});
  }
};

// The station calls `tweenfun` on its frame 2, and so before the item is offered.
constexpr const char* kEarlyCallback = R"(
kind: steps
style: chain
scene:
  bowl: {class: Symbol2copy2_6802, at: [640, 500], children: {bowlhit: {box: [-100, -100, 200, 200]}}}
  item1: {picture: whisk, at: [1000, 500]}
steps:
  - {playhead: bowl, goes: from 2}
  - {item: item1, pick: animate, await: none}
  - await: tweenfun
  - end: 0
)";

TEST_F(StepEngineTest, ACallbackThatComesBeforeItsStepWaitsForIt) {
  levelFile = kEarlyCallback;
  launch();
  shell->open(1, 3);
  tick(10);
  // The script is held at the item until the tap, and by then the callback has already come.
  ASSERT_EQ(level(), 3);
  tap(shell->bgClip()->child("item1").bounds().centre());
  tick(70);
  EXPECT_EQ(level(), 4);
}

TEST_F(StepEngineTest, ACallbackThatNoStepTakesIsAnErrorAtTheEnd) {
  levelFile = R"(
kind: steps
style: chain
scene:
  bowl: {class: Symbol2copy2_6802, at: [640, 500]}
steps:
  - {playhead: bowl, goes: from 2}
  - await: tweenfun
  - {playhead: bowl, goes: on}
  - wait: 2000
  - end: 0
)";
  // Announces the one error that this script is meant to log: after `goes: on`, a callback comes
  // that no step awaits. The level must end all the same.
  expectedErrors = 1;
  launch();
  shell->open(1, 3);
  tick(120);
  EXPECT_EQ(level(), 4);
  EXPECT_THAT(log.lastError(), testing::HasSubstr("tweenfun"));
}

}  // namespace
}  // namespace saporia
