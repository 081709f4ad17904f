// Eating in the cake design: servings with crumbs and a bite meter, each followed by the choice between eating again
// and finishing.
#pragma once

#include "levels/decorate/bites.h"

namespace saporia {

class Servings {
 public:
  struct Settings {
    int bites;
    bool showsFace;  // `eat_mc` slides in with each serving
    bool onlyFood;   // a press on the plate is no bite
  };

  // `finished` runs 500 ms after the finish button is pressed.
  Servings(Level& level, Dish& dish, Bites& bites, Settings settings, Action finished);

  void serve();

 private:
  void paintMeter();
  void dropIn(Node& node, Point home);
  void offerMore();
  void endOffer();
  void eatAgain();

  Level& level_;
  Dish& dish_;
  Bites& bites_;
  Settings settings_;
  Action finished_;
  Clip& meter_;
  Clip& eatAgainButton_;
  Point meterHome_;
  Point eatAgainHome_;
  Scope offer_;
};

}  // namespace saporia
