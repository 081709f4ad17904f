// The end of a recipe: its completion mark, five seconds of the recipe panel, then the end buttons and the house
// interstitial. The again button leads back to the start page.
#pragma once

#include "levels/decorate/bites.h"
#include "levels/press_target.h"

namespace saporia {

class Finale {
 public:
  struct Settings {
    double againX = 1127;
    double moreX = 1127;
    double rateX = 1094;
    bool movesToggles = false;       // to the top right corner, with the end buttons
    bool restoresMoreButton = true;  // the root's, at the again button
  };

  // Adds the end buttons, out of sight.
  Finale(Level& level, Bites& bites, Settings settings);

  // `restoreDish` runs as the end buttons come.
  void start(const Action& restoreDish);

 private:
  void showEndButtons();
  void leave();

  Level& level_;
  Bites& bites_;
  Settings settings_;
  PressTarget again_;
};

}  // namespace saporia
