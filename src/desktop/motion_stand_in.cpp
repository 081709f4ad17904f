/*
 * Tracks a drag and two arrow keys, and settles them into one sideways reading for each call of
 * nextReading().
 */
#include "desktop/motion_stand_in.h"

#include <cmath>
#include <utility>

namespace saporia {
namespace {

constexpr double kTilt = 0.5;   // in g
constexpr double kStroke = 40;  // less than this is an unsteady hand

}  // namespace

void MotionStandIn::press(double x) { turningPoint_ = x; }

void MotionStandIn::move(double x) {
  if (!turningPoint_) return;
  const double travel = x - *turningPoint_;
  const Lean direction = travel > 0 ? Lean::Right : Lean::Left;
  // Only a change of direction needs the full stroke. Pressed at 100, a move to 130 does nothing,
  // 140 leans right, 150 shifts the turning point, 115 is ignored and 110 leans left.
  if (direction != dragged_ && std::abs(travel) < kStroke) return;
  dragged_ = direction;
  turningPoint_ = x;
}

void MotionStandIn::release() {
  turningPoint_.reset();
  dragged_ = Lean::None;
}

void MotionStandIn::arrow(Lean direction, bool down) {
  (direction == Lean::Left ? leftHeld_ : rightHeld_) = down;
  if (down) lastArrow_ = unreportedArrow_ = direction;
}

// Later lines win: an unreported arrow beats held arrows, which beat the drag.
Acceleration MotionStandIn::nextReading() {
  Lean lean = dragged_;
  if (leftHeld_ != rightHeld_) lean = leftHeld_ ? Lean::Left : Lean::Right;
  if (leftHeld_ && rightHeld_) lean = lastArrow_;
  if (unreportedArrow_ != Lean::None) lean = std::exchange(unreportedArrow_, Lean::None);
  return {.x = kTilt * static_cast<int>(lean)};
}

}  // namespace saporia
