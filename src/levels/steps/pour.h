// An item waiting at a station for the device to be tilted or shaken. Without a motion source it goes in at once.
#pragma once

#include "stage/stage.h"

namespace saporia {

class Worktop;

struct TiltStyle {
  double seconds = 0.5;          // of the turn
  bool undoable = false;         // tilting back during the turn takes it back
  std::optional<Colour> stream;  // of what runs out of it, for the card; the card's own if none
};

class Pour {
 public:
  explicit Pour(Worktop& worktop);

  // `poured` runs when the item has gone in and the station has been set playing.
  void tilt(Clip& item, Clip& station, TiltStyle style, Action poured);
  // Every further shake plays the station past its silent stops, until `end`.
  void shake(Clip& item, Clip& station, Action poured);
  void end();

 private:
  void goIn(Clip& item, Clip& station);
  bool completesShake(const Acceleration& reading);

  Worktop& worktop_;
  Scope listening_;
  bool active_ = false;
  bool accVar_ = false;  // the turn of a tilt is under way
  // The two halves of a shake. Only a completed shake clears them, so one may carry over to the next item.
  bool shake1_ = false;
  bool shake2_ = false;
};

}  // namespace saporia
