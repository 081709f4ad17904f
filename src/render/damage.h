// Finds where one frame's stamps differ from those of the frame before.
#pragma once

#include "render/stamp.h"

namespace saporia {

class DamageTracker {
 public:
  // A few boxes that hold every pixel that may differ from the last call's.
  std::vector<PixelBox> compare(std::span<const Stamp> stamps);

 private:
  struct Trace {
    std::uint64_t fingerprint;
    PixelBox box;
  };

  std::vector<Trace> before_;
};

}  // namespace saporia
