// Lets something happen at a steady rate by the real clock. Turns that were missed are dropped, never made up for in
// a burst.
#pragma once

#include <chrono>

namespace saporia {

using RealClock = std::chrono::steady_clock;
using RealTime = RealClock::time_point;

class Pacer {
 public:
  explicit Pacer(int timesPerSecond) : period_(RealClock::duration(std::chrono::seconds(1)) / timesPerSecond) {}

  RealTime due() const { return due_; }

  // Uses up a turn, if one is due.
  bool take(RealTime now) {
    if (now < due_) return false;
    due_ = (now - due_ < period_ / 2 ? due_ : now) + period_;
    return true;
  }

 private:
  RealClock::duration period_;
  RealTime due_;
};

}  // namespace saporia
