// Shopping without a list: every two seconds, one item of each group that is still wanted shakes.
#pragma once

#include "levels/shopping/shopping_level.h"

namespace saporia {

class HintShakeLevel : public ShoppingLevel {
 public:
  explicit HintShakeLevel(const LevelSetup& setup);

 private:
  void hint();
  void counted(int count) override;

  Scope hints_;
};

}  // namespace saporia
