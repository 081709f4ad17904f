// The level's `store`: the furniture, the numbered items on it and the basket `bucket`. It knows how items shake and
// fly, but not which are wanted.
#pragma once

#include "levels/shopping/basket.h"

namespace saporia {

class Shelf : public Clip {
 public:
  struct Layout {
    Value shop;                // an entry of assets/shops.yaml
    std::vector<Point> views;  // each place of the shelf on the stage from which one bay is seen
    Point basketOffset;        // of the basket's picture from its origin
    std::string itemPrefix = "it";
  };

  Shelf(Stage& stage, const Pantry& pantry, const Stock& stock, const Layout& layout);

  Node& item(int number) const { return *items_.at(number).node; }
  Basket& basket() const { return child<Basket>("bucket"); }

  // Jitters and rocks an item for ten ticks; shaking it again meanwhile makes the shake longer and wider.
  void shake(int number);
  // Flies an item to a point this far from the basket, where it turns into the group's picture in the basket.
  void fly(int number, int group, Point offset, Action arrived);

 private:
  struct Item {
    Node* node = nullptr;
    Point centre;  // of its shake
    int ticksToShake = 0;
    bool flying = false;
  };

  void jitter(Item& item);

  std::map<int, Item> items_;
};

}  // namespace saporia
