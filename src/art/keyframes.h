// Movement as a pure function of the frame: a pose at some frames, and a gentle passage between them. An actor is a
// picture that moves this way for a span of frames.
#pragma once

#include "art/pantry.h"

namespace saporia {

struct Pose {
  Point at;
  Point scale{1, 1};
  double rotation = 0;
  double alpha = 1;

  // Reads `at`, `scale`, `rotation` and `alpha`; what the map leaves out stays as in this pose.
  Pose changedBy(const Value& map) const;
  Matrix matrix() const { return Matrix::placing(at, rotation, scale.x, scale.y); }
};

class Keyframes {
 public:
  // `keys` maps frames, in rising order, to what changes by then. `linear: true` in a key makes the way to it even.
  Keyframes(const Value& keys, Pose start);

  bool empty() const { return keys_.empty(); }
  Pose at(double frame) const;

 private:
  struct Key {
    int frame;
    Pose pose;
    bool linear;
  };

  Pose start_;
  std::vector<Key> keys_;
};

// The frames from `first` to `last`. Written as one frame, [first, last], or a list of such pairs.
class FrameSpans {
 public:
  // An absent value means every frame.
  explicit FrameSpans(const Value& spans);
  bool contains(int frame) const;

 private:
  std::vector<std::pair<int, int>> spans_;
};

class Actor {
 public:
  Actor(const Pantry& pantry, const Value& actor);
  void paint(Drawing& drawing, int frame) const;

 private:
  Drawing picture_;
  FrameSpans during_;
  Keyframes keys_;
  int cycle_;  // the keys repeat after this many frames; 0 for never
};

}  // namespace saporia
