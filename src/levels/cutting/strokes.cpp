/*
 * Measures presses on the level in ticks and sorts them into cuts and short tries. The release
 * listener only runs the caller's action; the stroke itself ends when `close` or `forget` is
 * called. The listeners share one scope, so `disarm` removes them together.
 */
#include "levels/cutting/strokes.h"

#include <utility>

namespace saporia::cutting {

Strokes::Strokes(Level& level, Knife& knife, Point tryMarkPlace)
    : level_(level),
      knife_(knife),
      tryMark_(level.scene().addPrefab(level, "try_mc", "try-mark")),
      tryMarkPlace_(tryMarkPlace),
      listeners_(level.stage()) {}

void Strokes::arm(Action released) {
  if (std::exchange(armed_, true)) return;
  level_.on(Pointer::Press, listeners_, "cutDownFun", [this](PointerEvent&) {
    open_ = true;
    knife_.lift();
  });
  level_.on(Pointer::Release, listeners_, "cutFun", [released = std::move(released)](PointerEvent&) { released(); });
  listeners_.eachTick([this] { length_ += open_ ? 1 : 0; });
}

// An open stroke and its length stay as they are; `forget` drops them.
void Strokes::disarm() {
  armed_ = false;
  listeners_.clear();
}

Strokes::Outcome Strokes::close() {
  constexpr int kTicksOfACut = 4;
  if (!open_) return Outcome::NoStroke;
  // Read before `forget` sets the length to zero. Four ticks make a cut, three raise the try mark.
  const bool longEnough = length_ >= kTicksOfACut;
  forget();
  if (!longEnough) {
    showTryMark();
    return Outcome::TooShort;
  }
  level_.host().playSound("cut1");
  knife_.chop();
  return Outcome::Cut;
}

void Strokes::forget() {
  open_ = false;
  length_ = 0;
  knife_.lower();
}

void Strokes::showTryMark() {
  tryMark_.moveTo(tryMarkPlace_);
  tryMark_.alpha = 1;
  tryMark_.visible = true;
  tryMark_.raise();
  level_.tween(tryMark_, 1, {.y = tryMarkPlace_.y - 100, .alpha = 0}, [this] { tryMark_.visible = false; });
}

}  // namespace saporia::cutting
