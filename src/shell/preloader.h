// The first screen's bar. It waits for start-up, counts five seconds of ticks, and then looks once a second for a
// moment at which the player is there to see the start page.
#pragma once

#include "shell/cross_promotion.h"
#include "shell/run_state.h"
#include "shell/start_up.h"

namespace saporia {

class Preloader {
 public:
  Preloader(Clip& barContent, const RunState& state, const StartUp& startUp, CrossPromotion& crossPromotion,
            Action done);

 private:
  void progressing();
  void doLoadGame();

  Clip& barContent_;
  const RunState& state_;
  const StartUp& startUp_;
  CrossPromotion& crossPromotion_;
  Action done_;
  Scope phase_;
  int frameLoaded_ = 0;
};

}  // namespace saporia
