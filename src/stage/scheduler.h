// The stage's one clock and what it drives: timers, tweens and per-tick actions, in that order on each tick. Game
// code reaches it through a `Scope`.
#pragma once

#include <list>

#include "stage/node.h"

namespace saporia {

inline constexpr int kTicksPerSecond = 30;

class Scheduler {
 public:
  // `run` calls each action that falls due.
  explicit Scheduler(std::function<void(const Action&)> run) : run_(std::move(run)) {}

  long ticks() const { return ticks_; }
  double milliseconds() const { return static_cast<double>(ticks_) * 1000 / kTicksPerSecond; }

  void addTimer(Lifetime owner, double milliseconds, bool repeats, Action action);
  void addTicker(Lifetime owner, Action action);
  void addTween(Lifetime owner, Node& node, double seconds, const TweenTo& to, Action done);
  // Ends the node's tweens where they stand, without their completions.
  void killTweens(const Node& node);
  // Where a running tween is taking a property of the node, or else its value now.
  double destination(const Node& node, double Node::*property) const;

  void advanceClock() { ++ticks_; }
  void runDue();

 private:
  struct Timer {
    Lifetime owner;
    long setAtTick;
    double due;
    std::optional<double> period;
    Action action;
  };
  struct Ticker {
    Lifetime owner;
    long setAtTick;
    Action action;
  };
  struct Track {
    double Node::*property;
    double from;
    double to;
  };
  struct Tween {
    Lifetime owner;
    Ref<> node;
    long startTick;
    double lengthInTicks;
    Ease ease;
    std::vector<Track> tracks;
    Action done;
  };

  void runTimers();
  void runTweens();
  void runTickers();

  std::function<void(const Action&)> run_;
  long ticks_ = 0;
  // Lists, because running an entry may add others. An entry is ended by resetting its owner.
  std::list<Timer> timers_;
  std::list<Tween> tweens_;
  std::list<Ticker> tickers_;
};

}  // namespace saporia
