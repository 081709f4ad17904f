// The owner of timers, tweens and listeners. Whatever is started through a scope ends when the scope is cleared or
// destroyed, so a handler can safely capture the object that holds its scope. Every node is a scope; a phase of a
// level (a hold, a carry) keeps one of its own and clears it to disarm everything at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "stage/easing.h"

namespace saporia {

class Node;
class Stage;

using Action = std::function<void()>;
using Lifetime = std::weak_ptr<const void>;

// The values that a tween moves to; those left out stay as they are.
struct TweenTo {
  std::optional<double> x, y, alpha, rotation, scaleX, scaleY;
  Ease ease = Ease::QuadOut;
};

class Scope {
 public:
  explicit Scope(Stage& stage) : stage_(stage) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  virtual ~Scope() = default;

  Stage& stage() const { return stage_; }

  // Runs `action` once, on the first tick at which the delay has passed, and never inside this call.
  void after(double milliseconds, Action action) const;
  // Runs `action` repeatedly, at most once a tick.
  void every(double milliseconds, Action action) const;
  // Runs `action` at the end of every tick.
  void eachTick(Action action) const;
  // Moves `node` to the values of `to`. It cancels each running tween of the node that shares a property with it,
  // completion included.
  void tween(Node& node, double seconds, const TweenTo& to, Action done = {}) const;

  // Ends everything that was started through this scope. The scope can be used again.
  void clear() { token_.reset(); }

  // Expires at the next `clear`.
  Lifetime lifetime() const;

 private:
  Stage& stage_;
  mutable std::shared_ptr<const void> token_;
};

}  // namespace saporia
