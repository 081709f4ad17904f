// Eating a serving: each press is a bite that sounds and leaves a bitten hole in the food and what lies on it. A hand
// taps the food meanwhile. At the last bite the decoration layer vanishes and the face `eat_mc` leaves; a hand of its
// own goes with it, while one nested in a hint clip stays until the finale hides it.
#pragma once

#include "levels/decorate/dish.h"

namespace saporia {

class Bites {
 public:
  using Bitten = std::function<void(Point onStage, bool last)>;

  // Adds `hint_ani`, whose hand is that clip itself or, if `nestedHint`, one deep inside it.
  Bites(Level& level, Dish& dish, bool nestedHint);

  // Takes `count` bites from presses on any of the targets.
  void serve(const std::vector<Node*>& targets, int count, const Bitten& bitten);
  // Makes the food whole again.
  void clearHoles();
  void hideHint() { hint_.visible = false; }

 private:
  void bite(Point onStage);
  void endServing();

  Level& level_;
  Dish& dish_;
  Clip& hint_;
  Clip& hand_;
  Scope serving_;
  int cout_ = 0;  // the bites of this serving
};

}  // namespace saporia
