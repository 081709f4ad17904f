// Work that goes on while a finger is held on a pad, and pauses when it lifts.
#pragma once

#include "levels/level.h"

namespace saporia {

class Hold {
 public:
  enum class Pace { EachTick, EachMove };

  struct Handlers {
    Action pressed;
    Action released;  // at every release, held or not
    Action advance;
  };

  explicit Hold(Level& level) : level_(level), armed_(level.stage()) {}

  // Also turns the hand cursor on over the whole game, until `disarm`. Armed again, it takes the new handlers, and a
  // finger that holds it holds on.
  void arm(Node& pad, Pace pace, const Handlers& handlers);
  void disarm();

 private:
  Level& level_;
  Scope armed_;
  Ref<> armedOn_;
  Pace pace_ = Pace::EachTick;
  Handlers handlers_;
  bool held_ = false;
};

}  // namespace saporia
