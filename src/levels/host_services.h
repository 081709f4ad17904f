// All that a level may ask of the game around it. The shell implements it, and tests put a recorder in its place.
#pragma once

#include "clips/contract.h"

namespace saporia {

class HintOverlay;

class HostServices : public ClipHost {
 public:
  // One of the root's clips: `more_btn`, `mute_mc`, `sound_mc`, `select_mc` or `cont_mc`.
  virtual Clip& rootClip(const std::string& name) = 0;
  // `dis_screen`, or `dis_screen1` to `dis_screen16`.
  virtual HintOverlay& hintOverlay(const std::string& name) = 0;
  // The hand cursor over the whole game.
  virtual void setHandCursor(bool on) = 0;
  // Put the hover glow on the event's current target, and take every glow off it.
  virtual void overFun(PointerEvent& event) = 0;
  virtual void outFun(PointerEvent& event) = 0;
};

}  // namespace saporia
