/*
 * Holds the timers, tweens and tickers, and runs those that are due once the clock has been
 * advanced. Each entry notes the tick on which it was added and waits for a later one. An entry
 * ends when its owner handle expires or is reset, but it leaves its list only after the loop over
 * that list, so actions may add or end entries while they run.
 */
#include "stage/scheduler.h"

#include <cmath>

namespace saporia {
namespace {

// Due times come from floating-point sums, and without this slack a last-digit error could make an
// entry run a tick late.
constexpr double kRounding = 1e-6;

template <class Entry>
void dropEnded(std::list<Entry>& entries) {
  entries.remove_if([](const Entry& entry) { return entry.owner.expired(); });
}

}  // namespace

void Scheduler::addTimer(Lifetime owner, double delay, bool repeats, Action action) {
  timers_.push_back({std::move(owner), ticks_, milliseconds() + delay, repeats ? std::optional(delay) : std::nullopt,
                     std::move(action)});
}

void Scheduler::addTicker(Lifetime owner, Action action) {
  tickers_.push_back({std::move(owner), ticks_, std::move(action)});
}

void Scheduler::addTween(Lifetime owner, Node& node, double seconds, const TweenTo& to, Action done) {
  std::vector<Track> tracks;
  for (const auto& [property, target] : {std::pair{&Node::x, to.x}, std::pair{&Node::y, to.y},
                                         std::pair{&Node::alpha, to.alpha}, std::pair{&Node::rotation, to.rotation},
                                         std::pair{&Node::scaleX, to.scaleX}, std::pair{&Node::scaleY, to.scaleY}}) {
    if (target) tracks.push_back({property, node.*property, *target});
  }
  const auto sameProperty = [](const Track& a, const Track& b) { return a.property == b.property; };
  for (Tween& running : tweens_) {
    if (running.node.get() != &node) continue;
    // One shared property ends the whole older tween: if it moves x and y and the new one only x,
    // y stops where it stands. The reset touches this entry's handle alone, so the scope's other
    // work goes on.
    if (std::ranges::find_first_of(running.tracks, tracks, sameProperty) != running.tracks.end()) running.owner.reset();
  }
  tweens_.push_back(
      {std::move(owner), &node, ticks_, seconds * kTicksPerSecond, to.ease, std::move(tracks), std::move(done)});
}

void Scheduler::killTweens(const Node& node) {
  for (Tween& tween : tweens_) {
    if (tween.node.get() == &node) tween.owner.reset();
  }
}

double Scheduler::destination(const Node& node, double Node::*property) const {
  // As `addTween` ends overlapping tweens, at most one live tween holds a given property of a
  // node, and the first match is the answer.
  for (const Tween& tween : tweens_) {
    if (tween.owner.expired() || tween.node.get() != &node) continue;
    const auto track = std::ranges::find(tween.tracks, property, &Track::property);
    if (track != tween.tracks.end()) return track->to;
  }
  return node.*property;
}

void Scheduler::runDue() {
  runTimers();
  runTweens();
  runTickers();
}

void Scheduler::runTimers() {
  // The due timers are picked before any action runs, so the order is by due time, with ties in
  // order of adding. The pointers stay valid because list nodes do not move.
  std::vector<Timer*> due;
  for (Timer& timer : timers_) {
    if (timer.setAtTick < ticks_ && timer.due <= milliseconds() + kRounding) due.push_back(&timer);
  }
  std::ranges::stable_sort(due, {}, &Timer::due);
  for (Timer* timer : due) {
    // An action earlier in this round may have cleared the owner.
    if (timer->owner.expired()) continue;
    if (timer->period) {
      // Counting from the old due time keeps the average rate: a 50 ms timer due at 50 runs at
      // 66.7 and is next due at 100. The lower limit prevents a backlog: a 10 ms timer runs once a
      // tick.
      timer->due = std::max(timer->due + *timer->period, milliseconds());
    } else {
      timer->owner.reset();
    }
    run_(timer->action);
  }
  dropEnded(timers_);
}

void Scheduler::runTweens() {
  for (Tween& tween : tweens_) {
    if (!tween.node) tween.owner.reset();
    if (tween.owner.expired() || tween.startTick == ticks_) continue;
    const auto elapsed = static_cast<double>(ticks_ - tween.startTick);
    const bool finished = elapsed + kRounding >= tween.lengthInTicks;
    // Using exactly 1 at the end lands on the target value, and a tween of zero length never
    // reaches the division.
    const double progress = finished ? 1 : eased(tween.ease, elapsed / tween.lengthInTicks);
    for (const Track& track : tween.tracks) (*tween.node).*track.property = std::lerp(track.from, track.to, progress);
    if (!finished) continue;
    // Ended before `done` runs, so that `destination` called from there no longer finds this
    // tween.
    tween.owner.reset();
    if (tween.done) run_(tween.done);
  }
  dropEnded(tweens_);
}

void Scheduler::runTickers() {
  for (const Ticker& ticker : tickers_) {
    // The loop also reaches tickers added while it runs; the tick check holds them back until the
    // next tick.
    if (!ticker.owner.expired() && ticker.setAtTick < ticks_) run_(ticker.action);
  }
  dropEnded(tickers_);
}

}  // namespace saporia
