// Tells a cut from a press that is too short. A stroke is a press and a release on the level, measured in ticks; a
// short one raises the try mark, `try_mc`. A release that misses the level is not seen, and the stroke stays open.
#pragma once

#include "levels/cutting/knife.h"

namespace saporia::cutting {

class Strokes {
 public:
  enum class Outcome { NoStroke, TooShort, Cut };

  Strokes(Level& level, Knife& knife, Point tryMarkPlace);

  // `released` runs at every release on the level. Arming twice changes nothing.
  void arm(Action released);
  void disarm();
  bool armed() const { return armed_; }

  // Ends the open stroke, with the sound of a cut or the try mark.
  Outcome close();
  // Drops the open stroke.
  void forget();
  void showTryMark();

 private:
  Level& level_;
  Knife& knife_;
  Clip& tryMark_;
  Point tryMarkPlace_;
  Scope listeners_;
  bool armed_ = false;
  bool open_ = false;
  int length_ = 0;
};

}  // namespace saporia::cutting
