#include "levels/hold.h"

namespace saporia {

void Hold::arm(Node& pad, Pace pace, const Handlers& handlers) {
  disarm();
  level_.host().setHandCursor(true);
  Node& root = level_.stage().root();
  pad.on(Pointer::Press, armed_, "hold", [this, pressed = handlers.pressed](PointerEvent&) {
    held_ = true;
    if (pressed) pressed();
  });
  root.on(Pointer::Release, armed_, "hold", [this, released = handlers.released](PointerEvent&) {
    held_ = false;
    if (released) released();
  });
  const auto advanceIfHeld = [this, advance = handlers.advance] {
    if (held_) advance();
  };
  if (pace == Pace::EachTick) {
    armed_.eachTick(advanceIfHeld);
  } else {
    root.on(Pointer::Move, armed_, "hold", [advanceIfHeld](PointerEvent&) { advanceIfHeld(); });
  }
}

void Hold::disarm() {
  armed_.clear();
  held_ = false;
  level_.host().setHandCursor(false);
}

}  // namespace saporia
