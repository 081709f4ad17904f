/*
 * Leads the player through the plan's foods one at a time. A release that counts as a stroke may
 * move the clip `ch` on; once that reaches `done`, the food slides out and `nextFood` places the
 * next or ends the level. A clip that calls `ggh` gets to `nextFood` by itself, without a stroke.
 */
#include "levels/cutting/foods_level.h"

namespace saporia::cutting {

FoodsLevel::FoodsLevel(const LevelSetup& setup, const Plan& plan) : CuttingLevel(setup, plan) {
  // A food's clip calls `ggh` when its own animation is over.
  offer("ggh", [this] { after(1000, [this] { nextFood(); }); });
  // Placing each food now, the first one last, finds the mistakes in all of them.
  for (foodIndex_ = plan_.foods.size() - 1; foodIndex_ > 0; --foodIndex_) placeFood();
  placeFood();
}

void FoodsLevel::placeFood() {
  if (Node* previous = board_.find("ch")) previous->remove();
  board_.gotoAndStop(food().board);
  showFood(addTimeline(board_, "ch", food().done, food().clipClass));
}

// A frame without a rule keeps the pose of the one before.
void FoodsLevel::applyPose() {
  const auto rule = food().poses.find(progress().frame());
  if (rule != food().poses.end()) knife_.show(rule->second);
}

void FoodsLevel::arm() {
  if (progress().frame() == 1) applyPose();
  CuttingLevel::arm();
}

void FoodsLevel::released() {
  const Strokes::Outcome outcome = stroke(progress());
  if (outcome == Strokes::Outcome::NoStroke) return;
  if (outcome == Strokes::Outcome::Cut) cutMade();
  // A stroke that cuts nothing gets here too, so any stroke on a finished food runs `foodDone`
  // again.
  if (progress().frame() < food().done) return;
  strokes_.disarm();
  foodDone();
}

void FoodsLevel::cutMade() { applyPose(); }

void FoodsLevel::foodDone() {
  knife_.show(KnifePose::Resting);
  slideOut();
}

void FoodsLevel::slideOut() {
  knife_.clip().handCursor = true;
  tween(board_, 1, {.x = progress().x + 1900}, [this] { nextFood(); });
}

void FoodsLevel::nextFood() {
  if (onLastFood()) return end();
  knife_.clip().handCursor = false;
  strokes_.forget();
  knife_.show(KnifePose::Held);
  ++foodIndex_;
  placeFood();
  guide_->visible = true;
  slideIn(0.5);
}

}  // namespace saporia::cutting
