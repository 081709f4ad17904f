// A small animated card in a corner that shows the gesture wanted now. Its frame is the page that the level asked
// for; its child `pl` holds the card, which shows tilting and shaking the way they are done on this device.
#pragma once

#include "art/scene.h"

namespace saporia {

enum class Gesture { Tilt, Shake, Hold, Rub, Tap, Roll };

class HintOverlay : public Clip {
 public:
  HintOverlay(Stage& stage, std::string name, const Pantry& pantry);

  // Shows the page and starts its card anew.
  void show(int page, Gesture gesture);
  void hide();

 private:
  SceneBuilder scene_;
};

}  // namespace saporia
