// An accelerometer for a device that has none. Pressing and dragging right tilts for as long as the button is held,
// and dragging back leans the other way, so to and fro shakes. The left and right arrow keys do the same.
#pragma once

#include <optional>

#include "stage/events.h"

namespace saporia {

class MotionStandIn {
 public:
  enum class Lean { Left = -1, None, Right };

  // In stage pixels.
  void press(double x);
  void move(double x);
  void release();
  void arrow(Lean direction, bool down);

  // For one tick. An arrow key that went down and up since the last call still counts once.
  Acceleration nextReading();

 private:
  std::optional<double> turningPoint_;  // while pressed: the farthest that the drag has gone in its direction
  Lean dragged_ = Lean::None;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  Lean lastArrow_ = Lean::None;
  Lean unreportedArrow_ = Lean::None;
};

}  // namespace saporia
