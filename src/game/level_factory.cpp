/*
 * Turns a level's `kind` into an object of the matching class. `loadLevel` reads the file and then
 * goes through `makeLevel`, so both ways in end with the same callback check.
 */
#include "game/level_factory.h"

#include <filesystem>

#include "levels/cutting/cutting_level.h"
#include "levels/decorate/decorate_level.h"
#include "levels/oven/oven_level.h"
#include "levels/shopping/shopping.h"
#include "levels/steps/step_level.h"

namespace saporia {
namespace {

std::unique_ptr<Level> makeOfItsKind(const LevelSetup& setup) {
  const std::string& kind = setup.file["kind"].text();
  if (kind == "shopping") return makeShoppingLevel(setup);
  if (kind == "cutting") return cutting::makeCuttingLevel(setup);
  if (kind == "steps") return std::make_unique<StepLevel>(setup);
  if (kind == "oven") return std::make_unique<OvenLevel>(setup);
  if (kind == "decorate") return makeDecorateLevel(setup);
  // `fail` throws, which is why no return follows.
  setup.file["kind"].fail("unknown kind of level '" + kind + "'");
}

}  // namespace

std::unique_ptr<Level> makeLevel(const LevelSetup& setup) {
  std::unique_ptr<Level> level = makeOfItsKind(setup);
  // Runs on the finished level, whichever maker built it, and before any caller gets hold of it.
  level->checkCallbacks();
  return level;
}

std::unique_ptr<Level> loadLevel(Stage& stage, HostServices& host, const Assets& assets, int recipe, int level) {
  const std::string file = assets.recipe(recipe).levelFile(level);
  // A missing file is an answer and gives null; a file that is there but faulty throws.
  if (!std::filesystem::exists(file)) return nullptr;
  return makeLevel({stage, host, assets, assets.recipe(recipe), Value::load(file)});
}

}  // namespace saporia
