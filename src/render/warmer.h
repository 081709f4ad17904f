// Walks a display tree and has the masters of all its marks made, a little at a time. It remembers how far it got with
// each node, so every frame of a clip is visited once, and again once the node is given another drawing, and it holds
// a node's masters in the cache for as long as the node exists.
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
    long drawingsGiven = 0;  // by the time that it was begun
    int frame = 1;
    std::size_t mark = 0;
    std::set<RasterCache::Hold> holds;
  };

  using ProgressByNode = std::map<Lifetime, Progress, std::owner_less<>>;

  bool warmTree(const Node& node, const Matrix& parentToFrame, ProgressByNode& progress, Clock::time_point deadline);
  bool warmNode(const Node& node, const Matrix& toFrame, ProgressByNode& progress, Clock::time_point deadline);

  MarkStamper& marks_;
  ProgressByNode asTheyAre_;
  ProgressByNode enlarged_;  // under a `comingScale`
};

}  // namespace saporia
