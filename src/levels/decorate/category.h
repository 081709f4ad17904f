// A category of decorations, as one line of a level file gives it: its choices, which come from a kind of
// assets/decorations.yaml, and where a chosen one sits. Categories and choices are numbered from 1.
#pragma once

#include "levels/assets.h"

namespace saporia {

struct Category {
  // How its pictures lie, from the bottom up. Standing ones are placed by their foot, the others by their middle.
  enum class Manner { Cloth, Plate, Spread, Standing };
  // What holds its layer: the decoration layer, the dish or the level. `DishItself` makes the dish the layer.
  enum class Holder { Food, Dish, Table, DishItself };

  int number = 0;
  Manner manner = Manner::Standing;
  Holder holder = Holder::Food;
  std::vector<Drawing> choices;
  int emblem = 1;  // the choice that its button shows
  Value line;

  const Drawing& choice(int index) const { return choices.at(index - 1); }
};

using Categories = std::vector<Category>;

// Refuses a list of more than `most` categories, and a kind with fewer than `choiceCount` pictures.
Categories readCategories(const Assets& assets, const Value& lines, int most, int choiceCount);

}  // namespace saporia
