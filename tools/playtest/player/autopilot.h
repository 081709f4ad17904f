// The automatic player in instalments. When its ticks are spent it freezes in the middle of its gesture, and the next
// call goes on from there, so many short calls play exactly as one long one does. A gesture is a call stack, which is
// why the player has a thread of its own; that thread and the caller's take turns and never run together.
#pragma once

#include <future>
#include <semaphore>

#include "playtest/player/player.h"

namespace saporia {

class Autopilot : private Onlooker {
 public:
  explicit Autopilot(HeadlessGame& game) : game_(game), player_(game, {}, *this) {}
  ~Autopilot() override;

  // Plays for that many ticks, through changes of the screen, or until the level changes.
  void play(long ticks);
  // Gives up the frozen gesture, if there is one, and holds the device level.
  void letGo();

 private:
  void playOn();
  void ticked() override;
  void awaitPlayer();

  HeadlessGame& game_;
  Player player_;
  long lastTick_ = 0;
  std::optional<Whereabouts> frozenAt_;
  bool lettingGo_ = false;
  std::binary_semaphore playersTurn_{0};
  std::binary_semaphore callersTurn_{0};
  std::future<void> playing_;
};

}  // namespace saporia
