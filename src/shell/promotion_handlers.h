// Follows the cross-promotion client: silences the game when a link leads out of it, brings the sound and the advert
// banner back afterwards, and spares the player the resume dialog for that one absence.
#pragma once

#include "shell/adverts.h"
#include "shell/cross_promotion.h"
#include "shell/run_state.h"
#include "shell/sound_service.h"

namespace saporia {

class PromotionHandlers : private Scope {
 public:
  PromotionHandlers(Stage& stage, CrossPromotion& client, Adverts& adverts, SoundService& sound, RunState& state);

 private:
  void listen(Signal<>& signal, const std::string& type, Action handler);

  bool kelVoraOutClick_ = false;  // an outgoing click has switched the sound off
};

}  // namespace saporia
