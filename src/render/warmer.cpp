#include "render/warmer.h"

#include "stage/clip.h"

namespace saporia {

bool Warmer::warm(const Node& node, const Matrix& parentToFrame, Clock::time_point deadline) {
  std::erase_if(progress_, [](const auto& entry) { return entry.first.expired(); });
  return warmTree(node, parentToFrame, deadline);
}

bool Warmer::warmTree(const Node& node, const Matrix& parentToFrame, Clock::time_point deadline) {
  const Matrix toFrame = parentToFrame * node.transform();
  const auto* clip = dynamic_cast<const Clip*>(&node);
  const int frameCount = clip ? clip->frameCount() : 1;
  for (Progress& done = progress_[node.existence()]; done.frame <= frameCount; done = {done.frame + 1, 0}) {
    const Drawing drawing = frameCount > 1 ? clip->paint(done.frame) : node.drawing();
    while (done.mark < drawing.size()) {
      marks_.warm(drawing[done.mark++], toFrame);
      if (Clock::now() >= deadline) return false;
    }
  }
  return std::ranges::all_of(node.children(), [&](const auto& child) { return warmTree(*child, toFrame, deadline); });
}

}  // namespace saporia
