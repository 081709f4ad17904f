// The input that a host gives to the stage, as the game's listeners receive it.
#pragma once

#include "stage/geometry.h"
#include "stage/signal.h"

namespace saporia {

// A click is a press and a release on the same node; a double tap is a second click within half a second.
enum class Pointer { Press, Release, Click, DoubleTap, Move, Over, Out };
inline constexpr int kPointerKinds = 7;

// Bubbles from the node that was hit through its parents to the stage's root.
struct PointerEvent : Event {
  Point position;  // on the stage
  Node* target = nullptr;
  Node* currentTarget = nullptr;  // the node whose listener runs
};

enum class Key { Back, Menu, Search, Other };

struct KeyEvent : Event {
  Key key = Key::Other;
  bool defaultPrevented = false;
};

// An accelerometer reading in g. A device at rest reads (0, 0, 1).
struct Acceleration : Event {
  double x = 0;
  double y = 0;
  double z = 1;
};

// Where tilting and shaking come from on this device.
enum class MotionSource { None, Sensor, Pointer };

}  // namespace saporia
