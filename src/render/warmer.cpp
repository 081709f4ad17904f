/*
 * Walks the tree depth first, a node's own marks before its children, and breaks off once the
 * deadline has passed. The next call starts from the root again, but the stored progress lets it
 * pass quickly over what is done.
 */
#include "render/warmer.h"

#include "stage/clip.h"

namespace saporia {

bool Warmer::warm(const Node& node, const Matrix& parentToFrame, Clock::time_point deadline) {
  // Dropping the entry of a node that is gone also lets go of its holds.
  for (ProgressByNode* progress : {&asTheyAre_, &enlarged_}) {
    std::erase_if(*progress, [](const auto& entry) { return entry.first.expired(); });
  }
  return warmTree(node, parentToFrame, asTheyAre_, deadline);
}

bool Warmer::warmTree(const Node& node, const Matrix& parentToFrame, ProgressByNode& progress,
                      Clock::time_point deadline) {
  if (!warmNode(node, parentToFrame * node.transform(), progress, deadline)) return false;
  if (!node.comingScale) return true;
  const Matrix enlarging = Matrix::placing({}, 0, *node.comingScale, *node.comingScale);
  // The enlarged pass keeps its own progress, or the marks already made at the present size would
  // count as done here too.
  return warmNode(node, parentToFrame * enlarging, enlarged_, deadline);
}

bool Warmer::warmNode(const Node& node, const Matrix& toFrame, ProgressByNode& progress, Clock::time_point deadline) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  const int frameCount = clip ? clip->frameCount() : 1;
  Progress& done = progress[node.existence()];
  // A node that has been given another drawing is looked at anew, and the masters of the one before are let go.
  if (done.drawingsGiven != node.drawingsGiven()) done = {.drawingsGiven = node.drawingsGiven()};
  // Frames count from 1, so a finished node rests at `frameCount + 1` and skips the loop.
  for (; done.frame <= frameCount; ++done.frame, done.mark = 0) {
    const Drawing drawing = frameCount > 1 ? clip->paint(done.frame) : node.drawing();
    while (done.mark < drawing.size()) {
      marks_.warm(drawing[done.mark++], toFrame, done.holds);
      // Checked only after a mark is made and counted, so even a late call moves on by one.
      if (Clock::now() >= deadline) return false;
    }
  }
  return std::ranges::all_of(node.children(),
                             [&](const auto& child) { return warmTree(*child, toFrame, progress, deadline); });
}

}  // namespace saporia
