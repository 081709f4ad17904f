// Walks a display tree and has the masters of all its marks made, a little at a time. It remembers how far it got with
// each node, so every frame of a clip is visited once.
#pragma once

#include <chrono>

#include "render/mark_stamper.h"
#include "stage/node.h"

namespace saporia {

class Warmer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Warmer(MarkStamper& marks) : marks_(marks) {}

  // Whether it got to the end. It always makes some headway, even if `deadline` has passed.
  bool warm(const Node& node, const Matrix& parentToFrame, Clock::time_point deadline);

 private:
  struct Progress {
    int frame = 1;
    std::size_t mark = 0;
  };

  bool warmTree(const Node& node, const Matrix& parentToFrame, Clock::time_point deadline);

  MarkStamper& marks_;
  std::map<Lifetime, Progress, std::owner_less<>> progress_;
};

}  // namespace saporia
