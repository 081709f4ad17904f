// The plain cutting level. Each frame of the board holds one food, the clip `ch`, whose frame is its progress. A food
// that is done slides out and the next slides in. The knife can be picked up again while one slides out, and a
// stroke then starts the slide anew.
#pragma once

#include "levels/cutting/cutting_level.h"

namespace saporia::cutting {

class FoodsLevel : public CuttingLevel {
 public:
  FoodsLevel(const LevelSetup& setup, const Plan& plan);

 protected:
  Clip& progress() const { return board_.clip("ch"); }
  void arm() override;
  // A cut has moved the food on.
  virtual void cutMade();
  virtual void foodDone();
  virtual void nextFood();
  void slideOut();

 private:
  void released() override;
  void placeFood();
  void applyPose();
};

}  // namespace saporia::cutting
