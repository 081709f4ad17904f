#include "privacy/reach.h"

#include <algorithm>

#include "stage/stage.h"

namespace saporia {
namespace {

constexpr double kFaintest = 0.05;
constexpr double kSmallestSide = 4;
constexpr int kProbesPerSide = 5;
constexpr std::size_t kMostTargets = 64;  // bounds the work that a script can cause

bool isWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

bool takesRoomOnStage(const Node& node) {
  const Rect part = node.bounds().intersected(kStageBox);
  return node.showing() && std::min(part.width, part.height) >= kSmallestSide;
}

bool canBeSeen(const Node& element) {
  double alpha = 1;
  for (const Node* node = &element; node; node = node->parent()) alpha *= std::max(0.0, node->alpha);
  return alpha >= kFaintest && takesRoomOnStage(element);
}

// From the top down. A target may be transparent, as a link's area is.
void collectTargets(const Node& parent, bool everyChild, std::vector<const Node*>& targets) {
  for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
    if (targets.size() == kMostTargets) return;
    if (!takesRoomOnStage(**child)) continue;
    if (everyChild || (*child)->handCursor) {
      targets.push_back(child->get());
    } else {
      collectTargets(**child, false, targets);
    }
  }
}

bool canBePressed(const Node& target, const Node& interpreter) {
  const Rect box = target.bounds().intersected(kStageBox);
  for (int row = 0; row < kProbesPerSide; ++row) {
    for (int column = 0; column < kProbesPerSide; ++column) {
      const Node& hit = target.stage().pointer().nodeAt(
          {box.x + box.width * (column + 0.5) / kProbesPerSide, box.y + box.height * (row + 0.5) / kProbesPerSide});
      if (isWithin(&hit, target) || !isWithin(&hit, interpreter)) return true;
    }
  }
  return false;
}

}  // namespace

bool offersAPress(const Node& interpreter, const Node& popup, bool anyElementCounts) {
  if (std::ranges::none_of(popup.children(), [](const auto& element) { return canBeSeen(*element); })) return false;
  std::vector<const Node*> targets;
  collectTargets(popup, anyElementCounts, targets);
  return std::ranges::any_of(targets, [&](const Node* target) { return canBePressed(*target, interpreter); });
}

}  // namespace saporia
