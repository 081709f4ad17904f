// Anything that shopping piles up in: a basket, a trolley, a bag. Its picture has a `pile` anchor (docs/art.md). Its
// children `item1` and up are the goods, hidden until they are put in; each takes the lowest free place of the pile.
#pragma once

#include "levels/shopping/stock.h"
#include "stage/clip.h"

namespace saporia {

// An ingredient as it is bought, without a shadow, centred and fitted into a square.
Drawing goodsPicture(const Pantry& pantry, const Ingredient& ingredient, double size);

// Places the goods of this index, from 0 at the bottom, which are drawn to fit a square of 1 by 1.
Matrix placeInPile(const Drawing& vessel, int index);

class Basket : public Clip {
 public:
  Basket(Stage& stage, std::string name, const Pantry& pantry, Drawing vessel, const Stock& stock);

  void put(int group);
  // Puts it in, and lets it fall to its place from a point of the basket's parent.
  void drop(int group, Point from);
  void takeOut(int group) { goods(group).visible = false; }

 private:
  Node& goods(int group) const { return child("item" + std::to_string(group)); }

  Drawing vessel_;
  int piled_ = 0;
};

}  // namespace saporia
