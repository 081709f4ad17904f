/*
 * Decides whether a press could land on an element. It first weighs the combined alpha of the
 * element and its ancestors and the size of what shows on the stage, then asks the pointer's hit
 * test at a grid of points. No result is kept, so an answer holds only for the moment of the call.
 */
#include "privacy/reach.h"

#include <algorithm>

#include "stage/stage.h"

namespace saporia {
namespace {

constexpr double kFaintest = 0.05;
constexpr double kSmallestSide = 4;
constexpr int kProbesPerSide = 5;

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
  // Each factor is held at 0 or above, since two negative alphas would multiply into a visible
  // one.
  for (const Node* node = &element; node; node = node->parent()) alpha *= std::max(0.0, node->alpha);
  return alpha >= kFaintest && takesRoomOnStage(element);
}

}  // namespace

bool canBePressed(const Node& interpreter, const Node& element) {
  if (!canBeSeen(element)) return false;
  const Rect box = element.bounds().intersected(kStageBox);
  for (int row = 0; row < kProbesPerSide; ++row) {
    for (int column = 0; column < kProbesPerSide; ++column) {
      // Probes sit in the middles of the cells, at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side.
      const Node& hit = element.stage().pointer().nodeAt(
          {box.x + box.width * (column + 0.5) / kProbesPerSide, box.y + box.height * (row + 0.5) / kProbesPerSide});
      if (isWithin(&hit, element) || !isWithin(&hit, interpreter)) return true;
    }
  }
  return false;
}

}  // namespace saporia
