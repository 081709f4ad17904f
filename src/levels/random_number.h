// A shuffled run of integers, from which the shopping levels pick the item that shakes as a hint.
#pragma once

#include <vector>

#include "stage/random.h"

namespace saporia {

// Every integer from `first` to `last` once, in a random order. At each draw the lowest and the highest of those
// left have half the chance of the others.
std::vector<int> generateRandom(Random& random, int first, int last);

}  // namespace saporia
