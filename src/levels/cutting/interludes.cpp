/*
 * Interrupts the usual run of cuts with a hold, swipes or a tap. Each level hooks into `cutMade`,
 * `arm` or `nextFood`, puts the knife out of use for the while, and lets the food's clip or the
 * hold carry the progress on. The hold and the sprinkling then give the knife back for more cuts,
 * while the swipes run to the end of the level.
 */
#include "levels/cutting/interludes.h"

#include <utility>

namespace saporia::cutting {

void HoldLevel::cutMade() {
  constexpr int kHintPage = 6;
  FoodsLevel::cutMade();
  const Stretch pounding = food().stretch(Work::Pound);
  if (progress().frame() != pounding.from) return;
  knife_.show(KnifePose::Resting);
  holdUntil(progress(), pounding.to, kHintPage, "", [this] {
    knife_.show(KnifePose::Held);
    knife_.follow();
    after(0, [this] { arm(); });
  });
}

SwipeLevel::SwipeLevel(const LevelSetup& setup, const Plan& plan) : FoodsLevel(setup, plan), swipe_(setup.stage) {
  offer("swipefun", [this] { swipefun(); });
}

void SwipeLevel::nextFood() {
  FoodsLevel::nextFood();
  if (!onLastFood()) return;
  strokes_.disarm();  // a cut would stop the food between two of its calls, for good
  knife_.clip().visible = false;
  guide_->visible = false;
}

void SwipeLevel::arm() {
  if (!onLastFood()) return FoodsLevel::arm();
  // Armings can come more than once, but only the first may start the swipes; after that the clip
  // asks for each.
  if (!std::exchange(swiping_, true)) swipefun();
}

void SwipeLevel::swipefun() {
  if (progress().frame() >= food().done) return end();
  guide_->visible = true;
  const auto swiped = [this] {
    guide_->visible = false;
    // Playing on from the next frame leads to the clip's next `swipefun`, which waits for another
    // swipe or, from `done` on, ends the level.
    progress().gotoAndPlay(progress().frame() + 1);
    host().playSound("dsound");
  };
  swipe_.arm(board_, Swipe::Moves::Anywhere, swiped, [this] { strokes_.showTryMark(); });
}

void SprinkleLevel::cutMade() {
  FoodsLevel::cutMade();
  if (progress().frame() == food().stretch(Work::Sprinkle).from) fetchShaker();
}

void SprinkleLevel::foodDone() { onLastFood() ? end() : slideOut(); }

void SprinkleLevel::fetchShaker() {
  static constexpr Point kCorner{1127, 150};
  static constexpr Point kOffStage{1527, 150};
  strokes_.disarm();
  withdrawKnife();
  knife_.stopFollowing();
  knife_.show(KnifePose::Resting);
  knife_.flyTo(kCorner, 0.5, [this] {
    knife_.flyTo(kOffStage, 0.5, [this] {
      knife_.show(KnifePose::Second);
      knife_.flyTo(kCorner, 0.5, [this] {
        knife_.follow();
        after(100, [this] { awaitTap(); });
      });
    });
  });
}

void SprinkleLevel::awaitTap() {
  hand_.showAt({740, 285});
  on(Pointer::Release, *this, "sprinkle", [this](PointerEvent&) {
    off(Pointer::Release, *this, "sprinkle");
    knife_.stopFollowing();
    knife_.clip().visible = false;
    hand_.hide();
    progress().play();
  });
}

void SprinkleLevel::nextFood() {
  // `foodDone` ends the level itself on the last food, so getting here with it means that the
  // sprinkling is over. The knife returns to the hand and cutting resumes without a new pick-up.
  if (!onLastFood()) return FoodsLevel::nextFood();
  knife_.show(KnifePose::Held);
  knife_.follow();
  progress().gotoAndStop(food().stretch(Work::Sprinkle).to);
  arm();
}

}  // namespace saporia::cutting
