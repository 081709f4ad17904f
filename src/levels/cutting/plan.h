// The table of a cutting level, as its file gives it (docs/content.md).
#pragma once

#include "art/pantry.h"

namespace saporia::cutting {

enum class Style { Plain, Hold, Swipe, Sprinkle, SingleClip, Peel };

// The frames of `knife_mc`.
enum class KnifePose { Resting = 1, Held, Second, Third };

// Which presses on the knife play "objpick".
enum class PickSound { Never, AtPickUp, AtEveryPress };

// What happens to a food over a run of its frames.
enum class Work { Peel, Halve, Slice, Tear, Sprinkle, Dice, Pound, Mince, Serve };

struct Stretch {
  int from = 0;
  int to = 0;

  int length() const { return to - from; }
};

struct Food {
  // The frames that a kind of work takes; none long if the food does not get it.
  Stretch stretch(Work kind) const { return work.contains(kind) ? work.at(kind) : Stretch{}; }

  const Ingredient* ingredient = nullptr;
  int board = 1;  // the frame of the board that holds it
  int first = 1;
  int done = 0;  // the frame from which it counts as cut
  std::map<Work, Stretch> work;
  std::map<int, KnifePose> poses;  // by frame: that of frame 1 is taken at arming, the others after a cut
  Value clipClass;
  Value piece;  // the picture of what comes off, in place of the ingredient's slice
  Value tool;   // the picture of what works on it by itself, in place of the usual one
};

struct Plan {
  // Throws `ContentError`.
  Plan(const Value& file, const Pantry& pantry);

  Style style;
  Point rest;        // where the board stands
  Point entry;       // where it slides in from
  Point tryMark;     // where the try mark starts to rise
  double handBelow;  // how far below the knife's origin the hand shows
  double wait;       // milliseconds between a single clip's done frame and its slide-out
  PickSound pickSound;
  Value boardClass;
  std::vector<Food> foods;
};

}  // namespace saporia::cutting
