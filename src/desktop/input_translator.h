// Turns SDL's events into the stage's input: the left button or the first finger as the one pointer, the back and
// menu keys, and the focus. A fast mouse is thinned to 60 moves a second, and its last position is never lost.
#pragma once

#include "desktop/motion_stand_in.h"
#include "desktop/pacer.h"
#include "desktop/sdl.h"
#include "desktop/stage_view.h"
#include "stage/stage.h"

namespace saporia {

class InputTranslator {
 public:
  explicit InputTranslator(Stage& stage) : stage_(stage) {}

  // `view` is in the units of the event's coordinates.
  void handle(const SDL_Event& event, const StageView& view);

  // When the move that is being held back may go to the stage; the far future if there is none.
  RealTime moveDue() const { return heldMove_ ? moves_.due() : RealTime::max(); }
  // Tells whether there was one.
  bool deliverDueMove(RealTime now);

  // What the pointer and the arrow keys make of tilting and shaking.
  Acceleration nextReading() { return motion_.nextReading(); }

 private:
  void deliverMove();
  void button(bool down, Point point);
  void key(const SDL_KeyboardEvent& event);
  void focus(bool gained);

  Stage& stage_;
  MotionStandIn motion_;
  Pacer moves_{60};
  std::optional<Point> heldMove_;
};

}  // namespace saporia
