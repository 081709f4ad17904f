/*
 * Runs the player on its own thread and passes control back and forth by two semaphores. play()
 * sets lastTick_ and starts or wakes the player; ticked() stops it there, in mid-gesture, and
 * wakes the caller. An empty frozenAt_ tells awaitPlayer() that the player has ended.
 */
#include "playtest/player/autopilot.h"

#include <limits>

namespace saporia {

Autopilot::~Autopilot() {
  if (!frozenAt_) return;
  lettingGo_ = true;
  playersTurn_.release();
  // This is wait() and not get(), which could throw out of the destructor.
  playing_.wait();
}

void Autopilot::play(long ticks) {
  if (ticks == 0) return;
  if (frozenAt_ != game_.whereabouts()) letGo();
  lastTick_ = game_.stage().ticks() + ticks;
  lettingGo_ = false;
  if (frozenAt_) {
    playersTurn_.release();
  } else {
    playing_ = std::async(std::launch::async, [this] { playOn(); });
  }
  awaitPlayer();
}

void Autopilot::letGo() {
  if (!frozenAt_) return;
  lettingGo_ = true;
  playersTurn_.release();
  awaitPlayer();
}

void Autopilot::awaitPlayer() {
  callersTurn_.acquire();
  if (!frozenAt_) playing_.get();  // passes on what the player has thrown
}

void Autopilot::playOn() {
  const int level = game_.whereabouts().level;
  try {
    while (!player_.play(std::numeric_limits<long>::max())) {
      if (lettingGo_ || game_.whereabouts().level != level || game_.stage().ticks() >= lastTick_) break;
    }
  } catch (...) {
    // Without this the caller would wait for ever.
    callersTurn_.release();
    throw;
  }
  callersTurn_.release();
}

void Autopilot::ticked() {
  if (game_.stage().ticks() < lastTick_) return;
  frozenAt_ = game_.whereabouts();
  callersTurn_.release();
  playersTurn_.acquire();
  frozenAt_.reset();
  if (lettingGo_) throw TurnOver{};
}

}  // namespace saporia
