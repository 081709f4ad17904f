#include "game/game.h"

#include "game/content_check.h"
#include "game/level_factory.h"

namespace saporia {

// Everything that lasts from a start to its stop, in the order in which it is made.
struct Game::Run {
  Run(Platform& platform, const Assets&, std::uint64_t seed)
      : stage(platform.log, platform.textMeasurer, seed, platform.system.motion) {}

  Stage stage;
};

Game::Game(Platform& platform, std::shared_ptr<const Assets> assets, std::uint64_t seed)
    : platform_(platform), assets_(std::move(assets)), seed_(seed) {}

Game::~Game() { stop(); }

void Game::start() {
  stop();
  run_ = std::make_unique<Run>(platform_, *assets_, seed_);
}

void Game::stop() {
  if (!run_) return;
  run_->stage.exit();
  run_.reset();
  platform_.audio.stopAll();
  platform_.stores.closeAll();
}

Stage& Game::stage() { return run_->stage; }

void Game::tick() { stage().tick(); }

void Game::open(int recipe, int level) {
  if (recipe < 1 || recipe > kRecipeCount || level < 1 || level > assets_->recipe(recipe).levelCount) {
    throw std::out_of_range("there is no recipe " + std::to_string(recipe) + " level " + std::to_string(level));
  }
}

void Game::checkContent() { checkPantry(*assets_, platform_.textMeasurer); }

}  // namespace saporia
