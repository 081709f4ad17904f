/*
 * Fits the stage into a window as one rectangle, through which points are mapped back to the
 * stage.
 */
#include "desktop/stage_view.h"

#include <algorithm>

namespace saporia {

StageView::StageView(Point size, bool fillsScreen) {
  // At least 1 each way, so that toStage() never divides by zero for an empty window.
  const double width = std::max(size.x, 1.0), height = std::max(size.y, 1.0);
  if (fillsScreen) {
    area_ = {0, 0, width, height};
    return;
  }
  const double scale = std::min(width / kStageBox.width, height / kStageBox.height);
  area_ = Rect::around({width / 2, height / 2}, kStageBox.width * scale, kStageBox.height * scale);
}

Point StageView::toStage(Point point) const {
  return {std::clamp((point.x - area_.x) * kStageBox.width / area_.width, 0.0, kStageBox.width),
          std::clamp((point.y - area_.y) * kStageBox.height / area_.height, 0.0, kStageBox.height)};
}

}  // namespace saporia
