// The first screen's bar. It waits for start-up, counts five seconds of ticks, and then looks once a second for a
// moment at which the player is there to see the start page. A timer of its own, started with it, must have run its
// five seconds as well.
#pragma once

#include "shell/cross_promotion.h"
#include "shell/run_state.h"
#include "shell/start_up.h"

namespace saporia {

class Preloader {
 public:
  Preloader(Clip& barContent, const RunState& state, const StartUp& startUp, CrossPromotion& crossPromotion,
            Action done);

  // The five seconds since the preloader began have passed.
  bool interstitialSkip() const { return interstitialSkip_; }

 private:
  void progressing();
  void startGamePreloader();
  void doLoadGame();

  Clip& barContent_;
  const RunState& state_;
  const StartUp& startUp_;
  CrossPromotion& crossPromotion_;
  Action done_;
  Scope phase_;
  Scope timerPreloader_;
  int frameLoaded_ = 0;
  bool interstitialSkip_ = false;
};

}  // namespace saporia
