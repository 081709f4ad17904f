// The gestures that skills are made of. Each is real input while the game ticks, so any of them may be cut short: by
// the monkey (`Interrupted`) or by the end of the turn (`TurnOver`). A skill lets both pass, and the player then
// looks at the stage afresh.
#pragma once

#include "playtest/player/monkey.h"

namespace saporia {

struct Interrupted {};

class Hands {
 public:
  using Condition = std::function<bool()>;

  // `monkey` may be null.
  Hands(const Senses& senses, Controls& controls, Monkey* monkey)
      : senses_(senses), controls_(controls), monkey_(monkey) {}

  void wait(int ticks = 1);
  // Tells whether the condition came to hold within the limit.
  bool waitUntil(const Condition& condition, int limit);

  // --- The parts of a gesture
  // Lifts the finger first if it is down.
  void press(Point point);
  // In even steps, one a tick. On a touch screen a lifted finger goes unseen.
  void moveTo(Point point, int ticks = 6);
  void release() { controls_.release(); }
  // Asks for a picture, now or a little later. The gestures below ask for their own.
  void glance(int inTicks = 0) { controls_.onlooker().actionPeaksIn(inTicks); }

  // --- Whole gestures. Those that use the finger end with it lifted.
  void tap(Point point);
  // Does nothing, and returns false, if the node cannot be reached.
  bool tap(const Seen& node);
  void drag(Point from, Point to, int ticks = 8);
  // Keeps the finger on a point until `done`, or for `limit` ticks.
  void hold(Point point, const Condition& done, int limit = 300);
  // Presses at `from` and moves to `to` and fro, one move a tick, until `done`, or for `limit` ticks.
  void rub(Point from, Point to, const Condition& done, int limit = 300);
  // Lean the device to the right, or to and fro, until `done`, or for `limit` ticks.
  void tilt(const Condition& done, int limit = 60);
  void shake(const Condition& done, int limit = 300);

 private:
  // Runs `step` with 0, 1, 2 and so on, a tick apart.
  void keepUp(const std::function<void(int)>& step, const Condition& done, int limit);

  const Senses& senses_;
  Controls& controls_;
  Monkey* monkey_;
};

}  // namespace saporia
