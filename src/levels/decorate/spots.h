// The named places around a dish, so that a level file need not know the size of its food.
#pragma once

#include <vector>

#include "content/value.h"

namespace saporia {

// Reads a spot's name, a point, or a list of either; the middle of the plate if `at` is absent. `food` and the
// result are measured from the middle of the plate.
std::vector<Point> placesOf(const Value& at, const Rect& food);

}  // namespace saporia
