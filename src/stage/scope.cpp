/*
 * Hands each request to the stage's scheduler with a weak handle to the scope's token, so dropping
 * the token ends them together.
 */
#include "stage/scope.h"

#include "stage/stage.h"

namespace saporia {

void Scope::after(double milliseconds, Action action) const {
  stage_.scheduler().addTimer(lifetime(), milliseconds, false, std::move(action));
}

void Scope::every(double milliseconds, Action action) const {
  stage_.scheduler().addTimer(lifetime(), milliseconds, true, std::move(action));
}

void Scope::eachTick(Action action) const { stage_.scheduler().addTicker(lifetime(), std::move(action)); }

void Scope::tween(Node& node, double seconds, const TweenTo& to, Action done) const {
  stage_.scheduler().addTween(lifetime(), node, seconds, to, std::move(done));
}

Lifetime Scope::lifetime() const {
  // Made on demand, so work started after a `clear` gets a new token and earlier work stays ended.
  if (!token_) token_ = std::make_shared<char>();
  return token_;
}

}  // namespace saporia
