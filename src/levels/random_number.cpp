/*
 * Draws from a pool of the numbers left until it is empty; a `last` below `first` gives an empty
 * run.
 */
#include "levels/random_number.h"

#include <cmath>

namespace saporia {

std::vector<int> generateRandom(Random& random, int first, int last) {
  std::vector<int> pool;
  for (int value = first; value <= last; ++value) pool.push_back(value);
  std::vector<int> run;
  while (!pool.empty()) {
    // With 5 left, products below 0.5 round to 0, but those from 0.5 to 1.5 to 1.
    const auto drawn = pool.begin() + std::lround(random.unit() * static_cast<double>(pool.size() - 1));
    run.push_back(*drawn);
    pool.erase(drawn);
  }
  return run;
}

}  // namespace saporia
