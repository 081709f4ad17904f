// The pause for an interstitial advert, after Play and before a recipe's fifth level: the game is silent and busy
// until the advert has been closed or has failed.
#pragma once

#include "shell/adverts.h"
#include "shell/run_state.h"
#include "shell/sound_service.h"

namespace saporia {

class AdvertBreak {
 public:
  AdvertBreak(Stage& stage, Adverts& adverts, SoundService& sound, RunState& state)
      : adverts_(adverts), sound_(sound), state_(state), waiting_(stage) {}

  // Runs `then` after the break, or at once where adverts are not supported.
  void take(const Action& then);
  // Forgets what was to follow.
  void cancel() { waiting_.clear(); }

 private:
  Adverts& adverts_;
  SoundService& sound_;
  RunState& state_;
  Scope waiting_;
};

}  // namespace saporia
