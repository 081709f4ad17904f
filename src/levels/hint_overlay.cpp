#include "levels/hint_overlay.h"

#include "art/compose.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr int kPageCount = 16;
constexpr const char* kCards[] = {"tilt", "shake", "hold", "rub", "tap", "roll"};

// What a node and its shown children draw, in its own coordinates, without their shadows.
Drawing pictureOf(const Node& node) {
  Drawing picture = withLayers(node.drawing(), ~kShadowLayer);
  for (const auto& child : node.children()) {
    if (child->visible && child->present) append(picture, pictureOf(*child), child->transform(), child->alpha);
  }
  return picture;
}

// Puts the item's picture in place of the card's own: upright and centred where that was, as tall, and as wide as
// it is tall at most, so that a bowl fits where a bottle stood.
void showInHand(Node& slot, const Node& item) {
  const Drawing picture = pictureOf(item);
  if (picture.empty()) return;
  const Rect room = boundsOf(slot.drawing());
  const double side = std::max(room.width, room.height);
  Drawing shown;
  append(shown, fitted(picture, side, room.height), Matrix::placing(room.centre()));
  slot.setDrawing(std::move(shown));
}

}  // namespace

HintOverlay::HintOverlay(Stage& stage, std::string name, const Pantry& pantry)
    : Clip(stage, std::move(name), kPageCount), scene_(pantry) {
  visible = false;
  input = Input::Ignore;
}

void HintOverlay::show(int page, Gesture gesture, const Node* held, std::optional<Colour> stream) {
  const std::string card = kCards[static_cast<int>(gesture)];
  const bool byDragging =
      (gesture == Gesture::Tilt || gesture == Gesture::Shake) && stage().motionSource() == MotionSource::Pointer;
  removeChildren();
  Clip& pointer = scene_.addPrefab(*this, "pl", "hint-" + card + (byDragging ? "-by-dragging" : ""));
  pointer.make(card);  // names the gesture that the card shows
  if (Node* slot = pointer.find("held"); slot && held) showInHand(*slot, *held);
  if (Node* poured = pointer.find("stream"); poured && stream) poured->setDrawing(tinted(poured->drawing(), *stream));
  pointer.gotoAndPlay(2);
  gotoAndStop(page);
  visible = true;
}

void HintOverlay::hide() {
  visible = false;
  removeChildren();
}

}  // namespace saporia
