// A swipe: a press on an area, then two pointer moves before the release. Distance and direction do not matter.
#pragma once

#include "stage/stage.h"

namespace saporia {

class Swipe {
 public:
  enum class Moves { Anywhere, OverTheArea };

  explicit Swipe(Stage& stage) : armed_(stage), attempt_(stage) {}

  // Waits for one swipe; an attempt that ends early leaves it armed. It is disarmed before `swiped` runs.
  // `fellShort` runs when a finger that has moved lifts too early.
  void arm(Node& area, Moves moves, Action swiped, Action fellShort = {});
  void disarm();

 private:
  Scope armed_;
  Scope attempt_;
  Ref<> area_;
  int moveCount_ = 0;
};

}  // namespace saporia
