/*
 * Cuts one food after another on a single board clip. Both a release and a tick lead to
 * `testDone`, which at the done frame waits, slides the board out and lets `nextFood` set it to
 * the next food's first frame.
 */
#include "levels/cutting/single_clip_level.h"

namespace saporia::cutting {

SingleClipLevel::SingleClipLevel(const LevelSetup& setup, const Plan& plan) : CuttingLevel(setup, plan) {
  showFood(board_);
  // After quick cuts the board's own step can reach the done frame, or pass it.
  eachTick([this] { testDone(); });
}

void SingleClipLevel::pickUp() {
  host().playSound("objpick");
  withdrawKnife();
  CuttingLevel::pickUp();
}

void SingleClipLevel::arm() {
  guide_->visible = true;
  CuttingLevel::arm();
}

void SingleClipLevel::released() {
  stroke(board_);
  testDone();
}

void SingleClipLevel::testDone() {
  // Disarming makes this run once per food, though ticks keep calling it.
  if (!strokes_.armed() || board_.frame() < food().done) return;
  strokes_.disarm();
  if (food().work.contains(Work::Serve)) {
    knife_.stopFollowing();
    knife_.flyTo({1093, 147}, 1);
    board_.play();
  }
  after(plan_.wait, [this] { tween(board_, 1, {.x = board_.x + 1200}, [this] { nextFood(); }); });
}

void SingleClipLevel::nextFood() {
  if (onLastFood()) return end(800);
  // A press may still be open if the board reached the done frame by itself; it must not count for
  // the next food.
  strokes_.forget();
  ++foodIndex_;
  board_.gotoAndStop(food().first);
  showFood(board_);
  slideIn(1);
}

}  // namespace saporia::cutting
