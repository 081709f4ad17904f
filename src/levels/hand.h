// The level's `hand_mc`, which points at what to touch next. Its origin is the middle of the glove, and its
// fingertip lies below that.
#pragma once

#include "levels/level.h"

namespace saporia {

class Hand {
 public:
  // Takes the scene's `hand_mc`, or adds a hidden one.
  explicit Hand(Level& level)
      : clip_(level.find("hand_mc") ? level.clip("hand_mc") : level.scene().addPrefab(level, "hand_mc", "hand")) {}

  // Shows it at a point of the level, above everything.
  void showAt(Point point) {
    clip_.moveTo(point);
    clip_.visible = true;
    clip_.raise();
  }
  void hide() { clip_.visible = false; }
  Clip& clip() const { return clip_; }

 private:
  Clip& clip_;
};

}  // namespace saporia
