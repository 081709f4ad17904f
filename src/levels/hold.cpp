/*
 * Keeps a flag that a press on the pad sets and a release clears, and runs the work at each tick
 * or move while it is set.
 */
#include "levels/hold.h"

namespace saporia {

void Hold::arm(Node& pad, Pace pace, const Handlers& handlers) {
  // Stored before the early return, since the listeners read `handlers_` at each event and need no
  // new arming.
  handlers_ = handlers;
  if (armedOn_.get() == &pad && pace_ == pace) return;  // it listens already, and a finger on it holds on
  disarm();
  armedOn_ = &pad;
  pace_ = pace;
  level_.host().setHandCursor(true);
  Node& root = level_.stage().root();
  pad.on(Pointer::Press, armed_, "hold", [this](PointerEvent&) {
    held_ = true;
    // Runs a copy, so that a handler may arm again and replace `handlers_` meanwhile.
    if (const Action pressed = handlers_.pressed) pressed();
  });
  // On the root, so that a finger that slid off the pad still ends the hold.
  root.on(Pointer::Release, armed_, "hold", [this](PointerEvent&) {
    held_ = false;
    if (const Action released = handlers_.released) released();
  });
  const auto advanceIfHeld = [this] {
    if (const Action advance = handlers_.advance; held_ && advance) advance();
  };
  if (pace == Pace::EachTick) {
    armed_.eachTick(advanceIfHeld);
  } else {
    root.on(Pointer::Move, armed_, "hold", [advanceIfHeld](PointerEvent&) { advanceIfHeld(); });
  }
}

void Hold::disarm() {
  armed_.clear();
  armedOn_ = nullptr;
  held_ = false;
  level_.host().setHandCursor(false);
}

}  // namespace saporia
