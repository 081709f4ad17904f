/*
 * Times each tick with its drawing, and keeps changes of scene apart from other frames. Input
 * between ticks and chores that run past the next tick's start go into owed_, which the next tick
 * adds to its own time and clears, so they count towards the frame they delay. launch comes before
 * the first tick and is not timed.
 */
#include "playtest/timed_game.h"

#include <utility>

namespace saporia {
namespace {

constexpr auto kTick = TimedGame::Clock::duration(std::chrono::seconds(1)) / kTicksPerSecond;

}  // namespace

void Histogram::add(double milliseconds) {
  // A time of 0.025 ms goes to slot 2, and 100 ms or more to the last slot.
  ++counts_[std::min(static_cast<std::size_t>(milliseconds / kStep), counts_.size() - 1)];
  ++total_;
  max_ = std::max(max_, milliseconds);
}

double Histogram::quantile(double share) const {
  long seen = 0;
  for (std::size_t step = 1; step < counts_.size(); ++step) {
    seen += counts_[step - 1];
    // The answer is the upper edge of the slot where the share is reached, but never above the
    // longest time. Without any times it is 0.
    if (seen >= share * total_) return std::min(step * kStep, max_);
  }
  return max_;
}

void TimedGame::launch() {
  device().pictures().borrow(renderer_);
  device().pictures().decodeInBackground();
  start();
  renderer_.draw(stage().root());
}

void TimedGame::tick() {
  const Clock::time_point began = Clock::now();
  HeadlessGame::tick();
  const bool changed = renderer_.draw(stage().root());
  const Milliseconds taken = Clock::now() - began + std::exchange(owed_, {});
  const bool swapped = this->swapped();
  // A tick that drew nothing new and kept within its time is left out, so that idle ticks don't
  // pull the quantiles down.
  if (swapped) {
    swaps_.add(taken.count());
  } else if (changed || taken > kTick) {
    // This comparison has to come before the add, which raises the maximum to this very time.
    if (taken.count() > frames_.max()) slowest_ = whereabouts();
    frames_.add(taken.count());
  }

  const Clock::time_point nextTick = std::max(began + kTick, Clock::now());
  game().checkSomeContent();
  renderer_.warmInSpareTime(stage().root(), nextTick);
  owed_ = std::max(Clock::now() - nextTick, Clock::duration{});
  renderer_.awaitWarming(nextTick);
  recorder().takeEvents();
}

bool TimedGame::swapped() {
  const Node* popup = find("popups.curPopUp");
  const Node* element = popup && !popup->children().empty() ? popup->children().front().get() : nullptr;
  // A popup that goes away is no swap in itself; only a new first element is.
  const bool popupSwapped = element && element != popupShown_.get();
  popupShown_ = element;
  return std::exchange(shown_, whereabouts()) != whereabouts() || popupSwapped;
}

void TimedGame::press(Point point) {
  chargeToNextFrame([&] { HeadlessGame::press(point); });
}

void TimedGame::move(Point point) {
  chargeToNextFrame([&] { HeadlessGame::move(point); });
}

void TimedGame::release() {
  chargeToNextFrame([&] { HeadlessGame::release(); });
}

void TimedGame::chargeToNextFrame(const Action& input) {
  const Clock::time_point began = Clock::now();
  input();
  owed_ += Clock::now() - began;
}

}  // namespace saporia
