#include "levels/hint_overlay.h"

#include "stage/stage.h"

namespace saporia {
namespace {

constexpr int kPageCount = 16;
constexpr const char* kCards[] = {"tilt", "shake", "hold", "rub", "tap", "roll"};

}  // namespace

HintOverlay::HintOverlay(Stage& stage, std::string name, const Pantry& pantry)
    : Clip(stage, std::move(name), kPageCount), scene_(pantry) {
  visible = false;
  input = Input::Ignore;
}

void HintOverlay::show(int page, Gesture gesture) {
  const std::string card = kCards[static_cast<int>(gesture)];
  const bool byDragging =
      (gesture == Gesture::Tilt || gesture == Gesture::Shake) && stage().motionSource() == MotionSource::Pointer;
  removeChildren();
  Clip& pointer = scene_.addPrefab(*this, "pl", "hint-" + card + (byDragging ? "-by-dragging" : ""));
  pointer.make(card);  // names the gesture that the card shows
  pointer.gotoAndPlay(2);
  gotoAndStop(page);
  visible = true;
}

void HintOverlay::hide() {
  visible = false;
  removeChildren();
}

}  // namespace saporia
