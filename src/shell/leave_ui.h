// The two dialogs above everything else: the leave dialog, which the back and menu keys open, and the resume dialog,
// which waits for the player after the application has been in the background. The game goes on beneath them.
#pragma once

#include "art/scene.h"
#include "shell/adverts.h"
#include "shell/cross_promotion.h"
#include "shell/run_state.h"
#include "shell/sound_service.h"

namespace saporia {

class LeaveUi : public Clip {
 public:
  LeaveUi(Stage& stage, const SceneBuilder& builder, const Value& scene, RunState& state, SoundService& sound,
          Adverts& adverts, CrossPromotion& crossPromotion);

  Signal<> leaveOpen;
  Signal<> resumeOpen;
  Signal<> resumeClose;

 private:
  enum class Dialog { Leave, Resume };

  void keyDown(KeyEvent& event);
  void deactivate();
  void open(Dialog dialog);
  void close();
  void showAdvertBanner(bool shown);

  RunState& state_;
  SoundService& sound_;
  Adverts& adverts_;
  CrossPromotion& crossPromotion_;
};

}  // namespace saporia
