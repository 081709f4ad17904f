/*
 * Repaints the food on each tick until its own fractional frame has caught up with the clip, while
 * the guide changes at once with the clip's frame.
 */
#include "levels/cutting/food_view.h"

#include <algorithm>

namespace saporia::cutting {

FoodView::FoodView(Stage& stage, const FoodArt& art, Clip& timeline, Node* guide)
    : Node(stage, "food"), shown_(timeline.frame()) {
  setDrawing(art.paint(shown_));
  eachTick([this, &art, &timeline] {
    const double behind = timeline.frame() - shown_;
    if (behind == 0) return;
    // One frame takes four ticks; eight frames behind starts with a step of 2. A clip set back is
    // followed at once.
    shown_ = std::min<double>(timeline.frame(), shown_ + std::max(0.25, behind / 4));
    setDrawing(art.paint(shown_));
  });
  if (!guide) return;
  timeline.addView([alive = existence(), &art, guide](Clip&, int frame) {
    if (!alive.expired()) guide->setDrawing(art.guide(frame));
  });
}

}  // namespace saporia::cutting
