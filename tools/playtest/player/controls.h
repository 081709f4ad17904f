// The device in the player's hands: single inputs and the passing of time, which the skills and the monkey share.
// A turn at the controls lasts until its ticks are spent or the game has moved on, and then `tick` throws `TurnOver`
// out of whatever gesture is under way.
#pragma once

#include "host/headless_game.h"

namespace saporia {

struct TurnOver {};

// Follows the play, to take pictures of it.
class Onlooker {
 public:
  virtual ~Onlooker() = default;

  // The player is about to act on a cue.
  virtual void cueSeen() {}
  // The middle of an action comes this many ticks from now.
  virtual void actionPeaksIn(int /*ticks*/) {}
  virtual void ticked() {}
};

class Controls {
 public:
  // On a touch screen the pointer does not move while the finger is up.
  Controls(HeadlessGame& game, bool touch, Onlooker& onlooker) : game_(game), touch_(touch), onlooker_(onlooker) {}

  void beginTurn(long ticks);
  void tick();

  // Lifts the finger first if it is down. Points are kept on the stage.
  void press(Point point);
  void move(Point point);
  void release();
  void lean(double x, double y = 0, double z = 1);
  void key(Key key) { game_.key(key); }
  void goAway();
  // Comes back to the game and holds the device level.
  void settle();

  Onlooker& onlooker() const { return onlooker_; }

 private:
  bool movedOn() const;

  bool down() const { return game_.stage().pointer().isDown(); }

  HeadlessGame& game_;
  bool touch_;
  Onlooker& onlooker_;
  long ticksLeft_ = 0;
  Whereabouts turnBeganAt_;
  bool leaning_ = false;
  bool away_ = false;
};

}  // namespace saporia
