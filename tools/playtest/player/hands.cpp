/*
 * Builds gestures out of single inputs spread over game ticks. Their ticks all pass through
 * `wait`, so the monkey or the end of the turn can break in at any of them. The exception then
 * skips the rest of the gesture, its closing release included, so the finger may still be down
 * when the next one starts.
 */
#include "playtest/player/hands.h"

#include <cmath>

namespace saporia {
namespace {

constexpr double kLean = 0.5;         // in g
constexpr int kTicksPerSwing = 4;     // of a shake
constexpr int kTicksPerStroke = 6;    // of a rub
constexpr int kTicksToShowTap = 8;    // what a tap sets off is well under way by then
constexpr int kTicksToShowWork = 24;  // likewise for a drop, a pour or stirring

}  // namespace

void Hands::wait(int ticks) {
  for (int done = 0; done < ticks; ++done) {
    controls_.tick();
    if (monkey_ && monkey_->interfere()) throw Interrupted{};
  }
}

bool Hands::waitUntil(const Condition& condition, int limit) {
  for (int done = 0; done < limit && !condition(); ++done) wait();
  // Asked once more, so that a condition which comes to hold on the last tick still counts.
  return condition();
}

void Hands::press(Point point) {
  controls_.onlooker().cueSeen();
  controls_.press(point);
}

void Hands::moveTo(Point point, int ticks) {
  const Point from = senses_.pointer();
  for (int step = 1; step <= ticks; ++step) {
    // The tick comes before the move, so the game has not yet ticked with the pointer at `point`
    // when this returns. That is why `drag` waits once more before it lets go.
    wait();
    controls_.move(lerp(from, point, static_cast<double>(step) / ticks));
  }
}

void Hands::tap(Point point) {
  press(point);
  glance(kTicksToShowTap);
  wait();
  release();
}

bool Hands::tap(const Seen& node) {
  release();  // first, since it may change what lies on top
  const std::optional<Point> point = senses_.reach(node);
  if (point) tap(*point);
  return point.has_value();
}

void Hands::drag(Point from, Point to, int ticks) {
  press(from);
  glance(ticks * 2 / 3);
  moveTo(to, ticks);
  wait();
  release();
  glance(kTicksToShowWork);
}

void Hands::hold(Point point, const Condition& done, int limit) {
  press(point);
  keepUp([](int) {}, done, limit);
  release();
}

void Hands::rub(Point from, Point to, const Condition& done, int limit) {
  press(from);
  const auto stroke = [&](int tick) {
    // The share of the way rises to 1 and falls back to 0: tick 0 gives 1/6, tick 5 reaches `to`,
    // and tick 11 is back at `from`.
    const double strokes = static_cast<double>(tick + 1) / kTicksPerStroke;
    controls_.move(lerp(from, to, 1 - std::abs(1 - std::fmod(strokes, 2))));
  };
  keepUp(stroke, done, limit);
  release();
}

void Hands::tilt(const Condition& done, int limit) {
  controls_.onlooker().cueSeen();
  controls_.lean(kLean);
  keepUp([](int) {}, done, limit);
  controls_.settle();
  glance(2 * kTicksToShowWork - kTicksToShowTap);
}

void Hands::shake(const Condition& done, int limit) {
  controls_.onlooker().cueSeen();
  const auto swing = [this](int tick) {
    // Leans right on tick 0, left on tick 4 and right again on tick 8; the ticks between keep the
    // last lean.
    if (tick % kTicksPerSwing == 0) controls_.lean(tick / kTicksPerSwing % 2 == 0 ? kLean : -kLean);
  };
  keepUp(swing, done, limit);
  controls_.settle();
}

void Hands::keepUp(const std::function<void(int)>& step, const Condition& done, int limit) {
  glance(kTicksToShowWork);
  int tick = 0;
  // The first step is made even if `done` already holds, and `done` is asked only after a tick has
  // passed.
  do {
    step(tick);
    wait();
  } while (++tick < limit && !done());
}

}  // namespace saporia
