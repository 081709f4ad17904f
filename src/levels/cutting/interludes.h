// Cutting levels whose last food wants something other than the knife.
#pragma once

#include "levels/cutting/foods_level.h"
#include "levels/swipe.h"

namespace saporia::cutting {

// Between its cuts, the last food is pounded for as long as a finger is held down.
class HoldLevel : public FoodsLevel {
 public:
  using FoodsLevel::FoodsLevel;

 private:
  void cutMade() override;
};

// The last food is torn apart by swipes; its clip asks for each with `swipefun`.
class SwipeLevel : public FoodsLevel {
 public:
  SwipeLevel(const LevelSetup& setup, const Plan& plan);

 private:
  void arm() override;
  void nextFood() override;
  void swipefun();

  Swipe swipe_;
  bool swiping_ = false;
};

// Between the cuts of the last food the knife is swapped for a shaker, and a tap sprinkles. The knife keeps its pose
// while a food slides out, and the last food stays.
class SprinkleLevel : public FoodsLevel {
 public:
  using FoodsLevel::FoodsLevel;

 private:
  void cutMade() override;
  void foodDone() override;
  void nextFood() override;
  void fetchShaker();
  void awaitTap();
};

}  // namespace saporia::cutting
