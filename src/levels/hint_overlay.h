// A small animated card in a corner that shows the gesture wanted now. Its frame is the page that the level asked
// for; its child `pl` holds the card, which shows tilting and shaking the way they are done on this device. The
// card's `held` child is the thing in hand, which shows the item that is offered if one is given, and its `stream`
// child what runs out of that.
#pragma once

#include "art/scene.h"

namespace saporia {

enum class Gesture { Tilt, Shake, Hold, Rub, Tap, Roll };

class HintOverlay : public Clip {
 public:
  HintOverlay(Stage& stage, std::string name, const Pantry& pantry);

  // Shows the page and starts its card anew, with the picture of `held` in hand if the card has one, and a stream of
  // that colour if given.
  void show(int page, Gesture gesture, const Node* held = nullptr, std::optional<Colour> stream = {});
  void hide();

 private:
  SceneBuilder scene_;
};

}  // namespace saporia
