// A cutting level whose board carries the progress of all its foods, one after another, on its own frames. After
// some cuts the board steps on by itself. The knife is picked up once.
#pragma once

#include "levels/cutting/cutting_level.h"

namespace saporia::cutting {

class SingleClipLevel : public CuttingLevel {
 public:
  SingleClipLevel(const LevelSetup& setup, const Plan& plan);

 private:
  void pickUp() override;
  void arm() override;
  void released() override;
  void testDone();
  void nextFood();
};

}  // namespace saporia::cutting
