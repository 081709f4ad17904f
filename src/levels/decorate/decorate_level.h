// The last level of every recipe: decorate the dish, eat it, and finish. This base holds what the cake design and the
// ice-cream design share: the room, the dish, the locks, the carried decoration and the hand that shows the way.
// docs/content.md describes the file.
#pragma once

#include "levels/carry.h"
#include "levels/decorate/dish.h"
#include "levels/decorate/unlocks.h"
#include "levels/hand.h"

namespace saporia {

// Builds the design that the file's `layout` names.
std::unique_ptr<Level> makeDecorateLevel(const LevelSetup& setup);

class DecorateLevel : public Level {
 protected:
  struct Design {
    Dish::Design dish;
    Point centre;  // of the plate
    Unlocks::LockTable locks;
    int choiceCount;
    bool missStaysOnPointer;
    Value moves;  // see `Dish`
  };

  DecorateLevel(const LevelSetup& setup, const Design& design);

  const Categories& categories() const { return categories_; }
  Dish& dish() { return dish_; }
  Unlocks& unlocks() { return unlocks_; }

  // Puts a decoration on the pointer, unless one is there. It belongs to this category whatever the panel does next.
  void pickUp(int category, int choice);
  void endDecorating();

 private:
  // After each release of a carried decoration, hit or miss.
  virtual void offerDone() = 0;
  // The category or choice that a player who has picked nothing yet should press; none while the panel moves.
  virtual Node* nextButton() const = 0;

  void showCue();
  std::optional<Point> cue() const;

  Categories categories_;
  Dish dish_;
  Unlocks unlocks_;
  std::string clipPrefix_;
  bool missStaysOnPointer_;
  Carry carry_{stage()};
  Hand hand_{*this};
  Point fingertip_;
  Scope guiding_{stage()};
  bool released_ = false;
  long lastTouchTick_ = 0;
};

}  // namespace saporia
