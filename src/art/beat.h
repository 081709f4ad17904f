// One thing that happens in a station over a span of frames. A beat changes the station's state by as much as its
// progress has reached, and while it runs it paints what does the work: the tipped bottle, the stream, the whisk.
#pragma once

#include "art/contents.h"

namespace saporia {

enum class Heat { Off, Steam, Sizzle, Boil };

struct StationState {
  std::vector<Portion> portions;
  Heat heat = Heat::Off;
  double lid = 0;      // from 0, off, to 1, on
  int heapsLying = 0;  // since the last stir; it chooses the next free spot
  Point worked;        // where the latest beat did its work
};

struct Beat {
  enum class Verb { None, Pour, Sprinkle, Drop, Stack, Crack, Spread, Mix, Fry, Boil, Lift, Cut, Show };

  Beat(const Pantry& pantry, const Value& beat, int previousEnd, int seed);

  void apply(StationState& state, const Cavity& cavity, double progress) const;
  void paintWork(Drawing& drawing, const Pantry& pantry, const StationState& state, const Cavity& cavity,
                 int frame) const;

  Verb verb = Verb::None;
  int from;
  int to;
  std::optional<Portion> food;     // what goes in, or what a mix blends into
  Drawing tool;                    // the container or tool at work
  std::vector<std::string> names;  // the portions that a lift takes or a mix keeps whole
  std::optional<Point> at;
  std::optional<double> reach;
  double leaves = 0;  // the share that a lift leaves behind
  double brown = 0;
  std::optional<Heat> heat;
  std::optional<bool> lid;
  std::vector<std::pair<std::string, Portion>> becomes;
};

}  // namespace saporia
