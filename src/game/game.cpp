/*
 * Owns one run of the game at a time. start() builds it anew, tick() moves it on, and stop() takes
 * it down and then clears up the audio and the stores, which belong to the platform and outlast
 * the run. The stage, the ticks, opening a level and the content checks all use the run without
 * testing for it, so start() has to come first.
 */
#include "game/game.h"

#include "ads/advert_services.h"
#include "crosspromo/kel_vora.h"
#include "game/content_check.h"
#include "game/level_factory.h"
#include "shell/mainclass.h"
#include "startup/boot_up.h"

namespace saporia {

// Everything that lasts from a start to its stop, in the order in which it is made.
struct Game::Run {
  // Later members are handed earlier ones, so their order below matters. They are destroyed in
  // reverse, the shell first and the stage last.
  Run(Platform& platform, const Assets& assets, std::uint64_t seed)
      : stage(platform.log, platform.textMeasurer, seed, platform.system.motion),
        loc(platform.log, platform.stores, platform.system.language, assets.directory + "/strings/game"),
        sharedLoc(platform.log, platform.stores, platform.system.language, assets.directory + "/strings/game"),
        startUp(stage, platform, assets.pantry.props()),
        crossPromotion(stage, platform, assets, startUp),
        adverts(platform, assets, {loc, sharedLoc}, startUp, [this] { crossPromotion.hndNewWork(); }),
        shell(stage, {platform,
                      assets,
                      {loc, sharedLoc},
                      startUp,
                      adverts,
                      crossPromotion,
                      [this, &assets](HostServices& host, int recipe, int level) {
                        return loadLevel(stage, host, assets, recipe, level);
                      }}) {}

  Stage stage;
  Localization loc;        // follows the language chooser
  Localization sharedLoc;  // the dialogs'; it keeps the language that the run started in
  BootUp startUp;
  KelVora crossPromotion;
  AdvertServices adverts;
  Mainclass shell;
};

Game::Game(Platform& platform, std::shared_ptr<const Assets> assets, std::uint64_t seed)
    : platform_(platform), assets_(std::move(assets)), seed_(seed) {}

Game::~Game() { stop(); }

void Game::start() {
  stop();
  // Each run gets the same seed, so a restart seeds its stage as the first start did.
  run_ = std::make_unique<Run>(platform_, *assets_, seed_);
}

void Game::stop() {
  if (!run_) return;
  // The stage exits while the rest of the run still exists. The audio and the stores come last,
  // when no part of the run is left to use them.
  run_->stage.exit();
  run_.reset();
  platform_.audio.stopAll();
  platform_.stores.closeAll();
}

Stage& Game::stage() { return run_->stage; }

const BootUp& Game::startUp() const { return run_->startUp; }

void Game::tick() { stage().tick(); }

void Game::open(int recipe, int level) {
  // The tests stop at the first that fails, so the assets are only asked about a recipe from 1 to
  // kRecipeCount.
  if (recipe < 1 || recipe > kRecipeCount || level < 1 || level > assets_->recipe(recipe).levelCount) {
    throw std::out_of_range("there is no recipe " + std::to_string(recipe) + " level " + std::to_string(level));
  }
  run_->shell.open(recipe, level);
}

void Game::checkContent() {
  checkPantry(*assets_, platform_.textMeasurer);
  checkLevels(*assets_, platform_.textMeasurer, run_->shell);
}

void Game::checkSomeContent() {
  // With one call a tick, as the main loop makes them, all the content is checked in about four
  // seconds of ticks; after that a call does nothing.
  constexpr int kShares = 4 * kTicksPerSecond;
  if (sharesChecked_ == kShares) return;
  // The share is counted before it is checked, so one that throws is not tried again.
  const Share share{sharesChecked_++, kShares};
  checkPantry(*assets_, platform_.textMeasurer, share);
  checkLevels(*assets_, platform_.textMeasurer, run_->shell, share);
}

}  // namespace saporia
