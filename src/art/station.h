// A vessel and what happens in it, as a list of beats over its clip's frames. Its picture is a pure function of the
// frame, so the level may play, step or jump the clip as it likes.
#pragma once

#include "art/beat.h"
#include "stage/clip.h"

namespace saporia {

class Station {
 public:
  // Reads a scene node's `vessel`, `surface` and `beats`.
  Station(const Pantry& pantry, const Value& node);

  Rect box() const { return boundsOf(vessel_); }
  Drawing paint(int frame) const;

  // Gives the clip a child that steams and bubbles while the station is hot, even when the clip stands still.
  static void addHeat(const std::shared_ptr<const Station>& station, Clip& clip);

 private:
  StationState stateAt(int frame) const;
  void paintDepth(Drawing& drawing, const std::vector<Portion>& portions) const;
  Drawing paintHeat(Heat heat, const Ellipse& surface, double phase) const;

  const Pantry& pantry_;
  Drawing vessel_;
  Cavity cavity_;
  std::vector<Beat> beats_;
};

}  // namespace saporia
