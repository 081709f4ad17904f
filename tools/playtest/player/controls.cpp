/*
 * Passes single inputs on to the game and counts a turn down tick by tick. `beginTurn` records
 * where the game stands, and later ticks and presses compare with that record, so `TurnOver`
 * breaks off a gesture once the game has moved on. Before the first `beginTurn` no ticks are left,
 * and `tick` throws at once.
 */
#include "playtest/player/controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace saporia {
namespace {

Point onScreen(Point point) {
  return {std::clamp(std::round(point.x), 0.0, kStageBox.width - 1),
          std::clamp(std::round(point.y), 0.0, kStageBox.height - 1)};
}

}  // namespace

void Controls::beginTurn(long ticks) {
  ticksLeft_ = ticks;
  turnBeganAt_ = game_.whereabouts();
}

bool Controls::movedOn() const { return game_.whereabouts() != turnBeganAt_ || game_.stage().exited(); }

void Controls::tick() {
  if (ticksLeft_ <= 0 || movedOn()) throw TurnOver{};
  game_.letNetworkCatchUp();
  game_.tick();
  if (movedOn()) throw TurnOver{};
  onlooker_.ticked();
  if (--ticksLeft_ == 0) throw TurnOver{};
}

void Controls::press(Point point) {
  // Lifting the finger can itself move the game on, so the check comes after it.
  release();
  if (movedOn()) throw TurnOver{};  // a press on the next screen belongs to the next turn
  move(point);
  game_.press(onScreen(point));
}

void Controls::move(Point point) {
  if (down() || !touch_) game_.move(onScreen(point));
}

void Controls::release() {
  if (down()) game_.release();
}

void Controls::lean(double x, double y, double z) {
  leaning_ = x != 0 || y != 0 || z != 1;
  game_.accelerate(x, y, z);
}

void Controls::goAway() {
  away_ = true;
  game_.setActive(false);
}

void Controls::settle() {
  if (std::exchange(away_, false)) game_.setActive(true);
  // `lean(0)` fills in y 0 and z 1, which also clears `leaning_`, so settling twice does no harm.
  if (leaning_) lean(0);
}

}  // namespace saporia
