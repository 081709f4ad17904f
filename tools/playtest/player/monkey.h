// A small child at the player's elbow. Now and then it takes the controls for a burst of random input: it presses
// what is armed and what is not, in a consent popup as in a level, double-taps, drops things in mid-flight, waves the
// device, presses keys and takes the focus away. Only two things are out of bounds: confirming to leave the game, and
// choosing another recipe.
#pragma once

#include "playtest/player/controls.h"
#include "playtest/player/senses.h"

namespace saporia {

class Monkey {
 public:
  Monkey(const Senses& senses, Controls& controls, std::uint64_t seed, int recipe)
      : senses_(senses), controls_(controls), random_(seed), recipe_(recipe) {}

  // Asked at every tick; tells whether it did anything.
  bool interfere();

 private:
  void doSomething();
  void wait(int atMost);
  void press(Point point);
  void tap(Point point);
  void wander();
  void wave();
  bool outOfBounds(const Node& node) const;
  Seen focus() const;
  Point anywhere();
  Point somewhereIn(const std::vector<Seen>& nodes);
  Point onSomethingArmed();
  Point onSomething();

  const Senses& senses_;
  Controls& controls_;
  Random random_;
  int recipe_;
};

}  // namespace saporia
