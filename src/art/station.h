// A vessel and what happens in it, as a list of beats over its clip's frames. Its picture is a pure function of the
// frame, so the level may play, step or jump the clip as it likes.
#pragma once

#include "art/contents.h"
#include "stage/clip.h"

namespace saporia {

class Station {
 public:
  Station(const Pantry& pantry, const Value& node) : vessel_(pantry.draw(node["vessel"])) {}
  Rect box() const { return boundsOf(vessel_); }
  Drawing paint(int) const { return vessel_; }
  static void addHeat(const std::shared_ptr<const Station>&, Clip&) {}

 private:
  Drawing vessel_;
};

}  // namespace saporia
