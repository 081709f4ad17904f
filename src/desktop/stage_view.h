// Where the stage shows in a window. In full screen it fills the screen, stretched to the screen's shape. In a window
// of any other shape it keeps its own: the largest box of the stage's shape sits in the middle, with black bars above
// and below or at the sides, so that what is round stays round. The mapping holds for any unit, be it the window's
// points, in which pointer events come, or its pixels, in which the frame is shown.
#pragma once

#include "stage/geometry.h"

namespace saporia {

class StageView {
 public:
  StageView() = default;
  // `size` is the window's; `fillsScreen` tells whether it is in full screen.
  StageView(Point size, bool fillsScreen);

  // What the stage covers, in the units of `size`.
  const Rect& area() const { return area_; }
  // The point of the stage under `point`; a point on a bar or outside the window goes to the nearest edge.
  Point toStage(Point point) const;

 private:
  Rect area_ = kStageBox;
};

}  // namespace saporia
