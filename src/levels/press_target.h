// A node that waits for one press, with the hand cursor and, if wanted, the hover glow.
#pragma once

#include "levels/level.h"

namespace saporia {

class PressTarget {
 public:
  enum class Glow { No, OnHover };

  explicit PressTarget(Level& level) : level_(level), armed_(level.stage()) {}

  // Takes the place of what was armed. The node is disarmed before `pressed` runs.
  void arm(Node& node, Glow glow, Action pressed);
  void disarm();

 private:
  Level& level_;
  Scope armed_;
  Ref<> node_;
};

}  // namespace saporia
