/*
 * Plays the ice-cream design from its entrance to the finale. A press in the bar slides the choice
 * panel out, refills it and brings it back; a press on a choice picks it up or asks to unlock it.
 * The frame of `shelf()` is the shared state: it tells which category is shown, and the locks, the
 * ring in the bar and the cue go by it. `done` disarms the bar and the choices and leads through
 * `eat` to the finale.
 */
#include "levels/decorate/ice_cream_level.h"

#include "levels/decorate/controls.h"

namespace saporia {
namespace {

constexpr int kCategoryCount = 10;
// Its length is also the largest number of choices that `designOf` accepts.
constexpr std::string_view kLockRow = "1010101010";
constexpr int kLockedFrame = 1;
constexpr int kFreeFrame = 2;
constexpr double kPageDistance = 710;
constexpr double kPanelOpenX = 1172;
constexpr double kPanelOutX = 1800;
constexpr Point kDoneBeside{1900, 693};

}  // namespace

// Static, because the base class needs the design before this object's own members exist.
DecorateLevel::Design IceCreamLevel::designOf(const Value& file) {
  file.only({"kind", "layout", "prefix", "tint", "food", "categories"}, {"choices", "done-from", "face-y"});
  const int choiceCount = file["choices"].integer(8);
  if (choiceCount < 2 || choiceCount > std::ssize(kLockRow)) file["choices"].fail("expected 2 to 10 choices");
  return {.dish = {.dish = "plate", .group = "ice1", .layerPrefix = "c", .foodInGroup = true},
          .centre = {630, 545},
          .locks = Unlocks::LockTable(kCategoryCount, kLockRow),
          .choiceCount = choiceCount,
          .missStaysOnPointer = true};
}

IceCreamLevel::IceCreamLevel(const LevelSetup& setup)
    : DecorateLevel(setup, designOf(setup.file)),
      doneComesSideways_(setup.file["done-from"].choice({"below", "side"}, 0) == 1),
      faceY_(setup.file["face-y"].number(138)),
      bites_(*this, dish(), false) {
  addControls(*this, "ice-cream-controls");
  finale_.emplace(*this, bites_, Finale::Settings{.movesToggles = true});
  if (doneComesSideways_) child("done_bt").moveTo(kDoneBeside);
  buttons_ = addCategoryButtons(child("panel.panel"), "c", categories(), kPageDistance);
  // `readCategories` refuses an empty list, so `front()` exists, and it gives each category the
  // same number of choices.
  const int choiceCount = static_cast<int>(categories().front().choices.size());
  for (int choice = 1; choice <= choiceCount; ++choice) {
    choices_.push_back(&shelf().make<Clip>("c" + std::to_string(choice), kFreeFrame));
    choices_.back()->moveTo(choiceCell(shelf(), choice, choiceCount).centre());
    onPress(*choices_.back(), armed_, [this, choice] { pressChoice(choice); });
  }
  shelf().gotoAndStop(kCategoryCount + 1);
  shelf().addView([this](Clip&, int frame) { markOpenCategory(buttons_, showsCategory() ? frame : 0); });
  dish().clip().setScale(0);
  dish().clip().comingScale = 1;
  after(500, [this] { enter(); });
}

void IceCreamLevel::enter() {
  doneButton_.arm(child("done_bt"), PressTarget::Glow::No, [this] { done(); });
  tween(dish().clip(), 1, {.scaleX = 1, .scaleY = 1}, [this] {
    host().rootClip("sound_mc").moveTo({724, 61});
    host().rootClip("mute_mc").moveTo({847, 61});
    host().rootClip("more_btn").moveTo({352, 105});
    tween(child("panel"), 1, {.x = 106}, [this] {
      // The buttons listen once the bar has arrived. `nextButton` checks for that, so the hand
      // waits as well.
      for (const Category& category : categories()) {
        onPress(*buttons_[category.number - 1], armed_, [this, number = category.number] { openCategory(number); });
      }
    });
  });
}

void IceCreamLevel::openCategory(int category) {
  // Noted before the test, since `fillPanel` reads it half a second later: with 3 shown, pressing
  // 5 and then 3 during the slide out fills the panel with 3.
  openCategory_ = category;
  if (shelf().frame() == category) return;
  tween(child("panel1"), 0.5, {.x = kPanelOutX}, [this] {
    tween(child("panel1"), 0.5, {.x = kPanelOpenX});
    fillPanel();
  });
}

void IceCreamLevel::fillPanel() {
  shelf().gotoAndStop(openCategory_);
  const int count = static_cast<int>(choices_.size());
  for (int choice = 1; choice <= count; ++choice) {
    const Rect cell = choiceCell(shelf(), choice, count);
    const Drawing free = drawTile(cell, categories()[openCategory_ - 1].choice(choice));
    Drawing locked = free;
    append(locked, drawLockCover(assets().pantry, cell));
    choices_[choice - 1]->setPainter([free, locked](int frame) { return frame == kFreeFrame ? free : locked; });
  }
  showLocks();
}

void IceCreamLevel::showLocks() {
  // An unlock may be answered after the panel has turned away, when its frame stands for no
  // category.
  if (!showsCategory()) return;
  for (int choice = 1; choice <= std::ssize(choices_); ++choice) {
    choices_[choice - 1]->gotoAndStop(unlocks().locked(shelf().frame(), choice) ? kLockedFrame : kFreeFrame);
  }
}

void IceCreamLevel::pressChoice(int choice) {
  host().playSound("click");
  // The clip's frame is its lock state. A request names the category, not the choice, so
  // `showLocks` goes over the whole panel afterwards.
  if (choices_[choice - 1]->frame() == kFreeFrame) return pickUp(shelf().frame(), choice);
  unlocks().request(shelf().frame(), [this] { showLocks(); });
}

void IceCreamLevel::offerDone() {
  tween(child("done_bt"), 1, doneComesSideways_ ? TweenTo{.x = 860} : TweenTo{.y = 693});
}

Node* IceCreamLevel::nextButton() const {
  // With the panel at rest, the hand shows the first free choice, or none if they are locked.
  // Otherwise it waits for the bar and takes a button on the stage, as the other page lies 710
  // away.
  if (child("panel1").x == kPanelOpenX) {
    const auto free = std::ranges::find(choices_, kFreeFrame, &Clip::frame);
    return free == choices_.end() ? nullptr : *free;
  }
  return !showsCategory() && buttons_.front()->listens() ? firstOnStage(buttons_) : nullptr;
}

void IceCreamLevel::done() {
  endDecorating();
  armed_.clear();
  tween(child("done_bt"), 1, doneComesSideways_ ? TweenTo{.x = kDoneBeside.x} : TweenTo{.y = 1064});
  tween(child("panel"), 1, {.x = -380});
  tween(child("panel1"), 1, {.y = -500});
  after(100, [this] { eat(); });
}

void IceCreamLevel::eat() {
  tween(child("eat_mc"), 1, {.y = faceY_});
  bites_.serve({&dish().clip()}, 3, [this](Point, bool last) {
    if (!last) return;
    // The group holds the food as well as the toppings laid on it, so its alpha brings back both.
    after(500, [this] { finale_->start([this] { tween(dish().group(), 0.2, {.alpha = 1}); }); });
  });
}

}  // namespace saporia
