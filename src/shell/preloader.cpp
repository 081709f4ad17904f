/*
 * Drives the loading bar by counting ticks, not by measuring real loading. `phase_` first holds
 * the tick that fills the bar and then the poll that ends the screen, while `timerPreloader_` runs
 * beside it. `done` is called once, when the bar is full, the timer is through and the player is
 * present.
 */
#include "shell/preloader.h"

#include "stage/stage.h"

namespace saporia {
namespace {

constexpr int kDelayCount = 5;
constexpr int kTotalFrameToLoad = kDelayCount * kTicksPerSecond;
constexpr double kPollMilliseconds = 1000;

}  // namespace

Preloader::Preloader(Clip& barContent, const RunState& state, const StartUp& startUp, CrossPromotion& crossPromotion,
                     Action done)
    : barContent_(barContent),
      state_(state),
      startUp_(startUp),
      crossPromotion_(crossPromotion),
      done_(std::move(done)),
      phase_(barContent.stage()),
      timerPreloader_(barContent.stage()) {
  barContent_.child("loadbar.bar").scaleX = 0;
  barContent_.gotoAndStop(2);
  phase_.eachTick([this] { progressing(); });
  // Kept in its own scope, because `phase_` is cleared when the bar is full.
  timerPreloader_.after(kDelayCount * 1000.0, [this] { startGamePreloader(); });
}

void Preloader::progressing() {
  if (!startUp_.isInit()) return;
  crossPromotion_.initByEvent();
  ++frameLoaded_;
  // Whole-number division rounds down: with 300 ticks in total, tick 2 still shows 0% and tick 150
  // shows 50%.
  barContent_.child<TextField>("Loader_txt").setText(std::to_string(100 * frameLoaded_ / kTotalFrameToLoad) + "%");
  barContent_.child("loadbar.bar").scaleX = static_cast<double>(frameLoaded_) / kTotalFrameToLoad;
  if (frameLoaded_ < kTotalFrameToLoad) return;
  phase_.clear();
  phase_.every(kPollMilliseconds, [this] { doLoadGame(); });
}

void Preloader::startGamePreloader() { interstitialSkip_ = true; }

void Preloader::doLoadGame() {
  if (!interstitialSkip_ || state_.resumeOn || state_.backgroundMode) return;
  // Stops the poll, so that `done_` cannot be called again.
  phase_.clear();
  done_();
}

}  // namespace saporia
