/*
 * Builds the room and the dish that the designs share, and follows a decoration from the press to
 * its release. A derived level calls `pickUp`; the release is tried on the dish and then reported
 * through `offerDone`. Meanwhile a tick handler points the hand at the next step, going by the
 * time since the last touch and by whether a decoration has been released yet.
 */
#include "levels/decorate/decorate_level.h"

#include "art/compose.h"
#include "levels/decorate/cake_level.h"
#include "levels/decorate/ice_cream_level.h"

namespace saporia {
namespace {

constexpr double kLargestCarried = 240;
constexpr long kIdleTicksBeforeCue = 20;
// A player who is busy decorating is not hurried to the done button.
constexpr long kIdleTicksBeforeDoneCue = 3 * kTicksPerSecond;
constexpr Point kDropCueOnDish{0, -60};

}  // namespace

std::unique_ptr<Level> makeDecorateLevel(const LevelSetup& setup) {
  if (setup.file["layout"].text("") == "ice-cream") return std::make_unique<IceCreamLevel>(setup);
  return std::make_unique<CakeLevel>(setup);
}

DecorateLevel::DecorateLevel(const LevelSetup& setup, const Design& design)
    : Level(setup),
      categories_(readCategories(assets(), setup.file["categories"], static_cast<int>(design.locks.size()),
                                 design.choiceCount)),
      dish_(*this, design.dish, design.centre, categories_, setup.file["food"], design.moves),
      unlocks_(*this, design.locks),
      clipPrefix_(setup.file["prefix"].text()),
      missStaysOnPointer_(design.missStaysOnPointer),
      fingertip_(anchorPoint(assets().pantry.draw("hand"), "tip", {})) {
  Node& room = make("room");
  room.moveTo(kStageBox.centre());
  room.setDrawing(tinted(assets().pantry.draw("dining-room"), setup.file["tint"].colour()));
  // The dish was made by the initialisers above, so the room has to be put behind it.
  room.setDepth(0);
  make("dragCont_mc");

  for (const Pointer kind : {Pointer::Press, Pointer::Release}) {
    stage().root().on(kind, guiding_, "touch", [this](PointerEvent&) { lastTouchTick_ = stage().ticks(); });
  }
  guiding_.eachTick([this] { showCue(); });
}

void DecorateLevel::pickUp(int category, int choice) {
  // With `missStaysOnPointer_` a missed decoration is still held, and its next release tries the
  // dish again.
  if (carry_.node()) return;
  Node& holder = child("dragCont_mc");
  holder.raise();
  Node& carried = holder.make(clipPrefix_ + std::to_string(category));
  const Drawing& picture = categories_.at(category - 1).choice(choice);
  const Rect size = boundsOf(picture);
  // Limits the size without enlarging: a picture of 400 by 100 gets a box of 240 by 100, one of 90
  // by 60 a box of its own size.
  carried.setDrawing(fitted(picture, std::min(size.width, kLargestCarried), std::min(size.height, kLargestCarried)));
  carry_.take(carried);
  carry_.onRelease([this, &carried, category, choice] {
    if (dish_.drop(carried, category, choice) || !missStaysOnPointer_) {
      carry_.letGo();
      carried.remove();
    }
    released_ = true;
    offerDone();
  });
}

void DecorateLevel::endDecorating() {
  // The tick handler goes first, or the next tick would show the hand again.
  guiding_.clear();
  hand_.hide();
}

void DecorateLevel::showCue() {
  const std::optional<Point> point = cue();
  if (!point) return hand_.hide();
  hand_.showAt(*point - fingertip_);
}

std::optional<Point> DecorateLevel::cue() const {
  if (carry_.node()) return dish_.clip().position() + kDropCueOnDish;
  // A miss sets `released_` too. From then on the hand points at the done button, after the longer
  // wait.
  if (stage().ticks() - lastTouchTick_ < (released_ ? kIdleTicksBeforeDoneCue : kIdleTicksBeforeCue)) return {};
  const Node* button = released_ ? &child("done_bt") : nextButton();
  if (!button) return std::nullopt;
  return toLocal(button->bounds().centre());
}

}  // namespace saporia
