// A seeded random source that gives the same numbers with every compiler and library (SplitMix64).
#pragma once

#include <cstdint>

namespace saporia {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From 0 up to, but not including, 1.
  double unit() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
  }
  double between(double low, double high) { return low + (high - low) * unit(); }
  // From 0 to `count` - 1.
  int below(int count) { return static_cast<int>(unit() * count); }

 private:
  std::uint64_t state_;
};

}  // namespace saporia
