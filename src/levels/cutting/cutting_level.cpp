/*
 * Holds what the cutting levels share: the board, the knife, the strokes and the holds. The knife
 * is offered, picked up and, after a short delay, armed for strokes; a stroke that cuts moves a
 * timeline on by one frame, and the food's view is built on that timeline. A hold suspends the
 * strokes and moves the timeline by ticks instead. `suspended_` and `ended_` guard against delayed
 * calls that arrive when the state has already changed.
 */
#include "levels/cutting/cutting_level.h"

#include "art/compose.h"
#include "levels/cutting/food_view.h"
#include "levels/cutting/interludes.h"
#include "levels/cutting/peel_level.h"
#include "levels/cutting/single_clip_level.h"
#include "levels/hint_overlay.h"

namespace saporia::cutting {
namespace {

// Wherever a level's board has its origin, the wood lies here on the counter.
constexpr Point kBoardOnStage{570, 545};
// Strokes and holds both wait this long before they are armed, so the state may change in between.
constexpr double kArmingDelay = 100;

// The last food sets the length, so the plan must have at least one. Styles that carry progress on
// the board itself need frames up to `done`, the others only up to `board`.
int boardFrames(const Plan& plan) {
  const bool carriesProgress = plan.style == Style::SingleClip || plan.style == Style::Peel;
  return carriesProgress ? plan.foods.back().done : plan.foods.back().board;
}

const char* bladeOf(Style style) {
  if (style == Style::Peel) return "peeler-and-knife";
  return style == Style::Sprinkle ? "knife-and-shaker" : "knife-poses";
}

}  // namespace

std::unique_ptr<Level> makeCuttingLevel(const LevelSetup& setup) {
  const Plan plan(setup.file, setup.assets.pantry);
  switch (plan.style) {
    case Style::Hold:
      return std::make_unique<HoldLevel>(setup, plan);
    case Style::Swipe:
      return std::make_unique<SwipeLevel>(setup, plan);
    case Style::Sprinkle:
      return std::make_unique<SprinkleLevel>(setup, plan);
    case Style::SingleClip:
      return std::make_unique<SingleClipLevel>(setup, plan);
    case Style::Peel:
      return std::make_unique<PeelLevel>(setup, plan);
    case Style::Plain:
      break;
  }
  // `Plain` ends up here, as would a style that has no case above.
  return std::make_unique<FoodsLevel>(setup, plan);
}

CuttingLevel::CuttingLevel(const LevelSetup& setup, Plan plan)
    : Level(setup),
      plan_(std::move(plan)),
      board_(addTimeline(*this, "cheese_mc", boardFrames(plan_), plan_.boardClass)),
      knife_(*this, bladeOf(plan_.style)),
      hand_(*this),
      strokes_(*this, knife_, plan_.tryMark),
      hold_(*this) {
  box = kStageBox;
  // Runs parallel to `plan_.foods`: one index serves both, here and in `showFood`. It must be
  // filled before `addComingFoods`.
  for (const Food& each : plan_.foods) arts_.emplace_back(assets().pantry, each);
  board_.moveTo(plan_.rest);
  scene().addPrefab(board_, "wood", "cutting-board").moveTo(boardMiddle());
  addComingFoods();
  after(10, [this] { offerKnife(); });
}

// In the board's own coordinates: with a rest at (500, 500) the middle is (70, 45), which lands on
// (570, 545) again.
Point CuttingLevel::boardMiddle() const { return kBoardOnStage - plan_.rest; }

// A food's pictures change as it is cut, and a plate or a tool can come in the middle of its work; a hidden node shows
// them all from the start, so that they are rasterised before they are wanted.
void CuttingLevel::addComingFoods() {
  std::vector<Drawing> frames;
  for (std::size_t index = 0; index < arts_.size(); ++index) {
    const Food& food = plan_.foods[index];
    int last = food.done;
    // Work may run past `done`: with `first` 1, `done` 8 and a stretch up to 12, frames 1 to 12
    // are painted.
    for (const auto& [kind, stretch] : food.work) last = std::max(last, stretch.to);
    for (int frame = food.first; frame <= last; ++frame) frames.push_back(arts_[index].paint(frame));
  }
  Node& coming = board_.make("comingFoods");
  coming.visible = false;
  coming.moveTo(boardMiddle());
  coming.setDrawing(spritesToCome(frames));
}

Clip& CuttingLevel::addTimeline(Node& parent, const std::string& name, int frames, const Value& clipClass) const {
  const std::string events = clipClass ? ", class: " + clipClass.text() : "";
  const std::string place = clipClass ? clipClass.place() : "the code";
  // Twelve frames without a class become "{frames: 12}". With a class, the place of its entry goes
  // along in place of "the code".
  return scene().add(parent, name, Value::parse("{frames: " + std::to_string(frames) + events + "}", place));
}

void CuttingLevel::showFood(Clip& timeline) {
  if (view_) view_->remove();
  if (guide_) guide_->remove();
  const bool swiped = food().work.contains(Work::Tear);
  // The guide is made before the view, which takes a pointer to it unless the food is swiped, and
  // is therefore raised above it afterwards. It stays hidden until `pickUp`, which relies on this
  // method having run.
  guide_ = &scene().addPrefab(timeline, "arrow_mc", swiped ? "arrow" : "cut-guide");
  view_ = &timeline.make<FoodView>(arts_[foodIndex_], timeline, swiped ? nullptr : guide_.get());
  view_->moveTo(boardMiddle());
  guide_->moveTo(boardMiddle() - (swiped ? Point{130, 50} : Point{}));
  guide_->raise();
  guide_->visible = false;
}

void CuttingLevel::slideIn(double seconds) {
  board_.moveTo(plan_.entry);
  tween(board_, seconds, {.x = plan_.rest.x, .y = plan_.rest.y}, [this] { arm(); });
}

void CuttingLevel::offerKnife() {
  Clip& knife = knife_.clip();
  handCursor = false;
  hand_.showAt(knife.position() + Point{0, plan_.handBelow});
  knife.handCursor = true;
  knife.on(Pointer::Press, *this, "dragKnifeFun", [this](PointerEvent&) { knifePressed(); });
}

void CuttingLevel::withdrawKnife() {
  knife_.clip().handCursor = false;
  knife_.clip().off(Pointer::Press, *this, "dragKnifeFun");
}

void CuttingLevel::knifePressed() {
  // Asked before `pickUp` changes the pose. The listener stays on after the pick-up, so later
  // presses can still sound under `AtEveryPress`.
  const bool picks = knife_.canBePickedUp();
  if (plan_.pickSound == PickSound::AtEveryPress || (picks && plan_.pickSound == PickSound::AtPickUp)) {
    host().playSound("objpick");
  }
  if (picks) pickUp();
}

void CuttingLevel::pickUp() {
  guide_->visible = true;
  hand_.hide();
  knife_.clip().raise();
  knife_.show(KnifePose::Held);
  knife_.follow();
  armSoon();
}

void CuttingLevel::armSoon() {
  after(kArmingDelay, [this] { arm(); });
}

void CuttingLevel::arm() {
  if (!suspended_) armStrokes();  // an arming that comes late, during a hold, is ignored
}

void CuttingLevel::armStrokes() {
  if (ended_) return;  // so is one that comes after the end
  knife_.clip().visible = true;
  handCursor = true;
  strokes_.arm([this] { released(); });
}

Strokes::Outcome CuttingLevel::stroke(Clip& timeline) {
  const Strokes::Outcome outcome = strokes_.close();
  // Only a cut moves the timeline; the caller gets the outcome in any case.
  if (outcome == Strokes::Outcome::Cut) timeline.nextFrame();
  return outcome;
}

void CuttingLevel::holdUntil(Clip& timeline, int lastFrame, int hintPage, const std::string& sound, Action done) {
  // Set first, so that an `arm` still under way from a pick-up or a slide does nothing during the
  // hold.
  suspended_ = true;
  strokes_.disarm();
  knife_.stopFollowing();
  knife_.clip().visible = false;
  HintOverlay& hint = host().hintOverlay(recipe().hintOverlay);
  hint.show(hintPage, Gesture::Hold);

  Hold::Handlers handlers{.released = [this] { host().stopCommon(); }};
  if (!sound.empty()) handlers.pressed = [this, sound] { host().commonSnd(sound); };
  // From frame 4 with `lastFrame` 7, the third advance finishes. `suspended_` is cleared before
  // `done`, so that `done` may call `arm`. Disarming comes last, so nothing captured here is used
  // after the hold lets go of its handlers. The timeline must outlive the hold, being captured by
  // reference.
  handlers.advance = [this, &timeline, lastFrame, &hint, done = std::move(done)] {
    timeline.nextFrame();
    if (timeline.frame() < lastFrame) return;
    suspended_ = false;
    hint.hide();
    host().stopCommon();
    knife_.clip().visible = true;
    done();
    hold_.disarm();
  };
  after(kArmingDelay, [this, handlers] { hold_.arm(stage().root(), Hold::Pace::EachTick, handlers); });
}

void CuttingLevel::end(double milliseconds) {
  // Both are needed: `suspended_` can be cleared by a hold that finishes late, while `ended_`
  // still stops `armStrokes`.
  suspended_ = ended_ = true;
  strokes_.disarm();
  withdrawKnife();
  knife_.clip().visible = false;
  finishAfter(milliseconds);
}

}  // namespace saporia::cutting
