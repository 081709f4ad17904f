// A cooking step of a recipe: a scene with a station, and the list of steps that its file gives (docs/steps.md).
#pragma once

#include "levels/steps/step.h"

namespace saporia {

class StepLevel : public Level {
 public:
  explicit StepLevel(const LevelSetup& setup);

 private:
  Worktop worktop_;
  Step setup_;
  Step steps_;
};

}  // namespace saporia
