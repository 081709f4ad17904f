/*
 * Builds a tray with two slots whose places follow from the frame of `menu_`, and fills the slots
 * with buttons lent by the interpreter. The painter and the view derive the corner from the frame
 * number, so changing the frame moves tray and slots together. `setUp` picks the corner, lets
 * `place` hold the menu within the stage, takes the buttons and then starts the watch on the host.
 */
#include "privacy/corner_menu.h"

#include <algorithm>
#include <cmath>

#include "privacy/look.h"

namespace saporia {
namespace {

// In the menu's own units, before it is scaled.
constexpr double kInset = 32;   // from its origin to the privacy button, along both edges
constexpr double kPitch = 118;  // from the privacy button to the consent-settings button, along the edge
// Only has to exceed the size of the stage, because `place` brings the menu back to the margin.
constexpr double kFarOff = 5000;

// Frames 3 and 4 both give corner 2, as (3 + 1) / 2 is 2 and (4 + 1) / 2 rounds down to 2.
int cornerOfFrame(int frame) { return (frame + 1) / 2; }
bool bothOnFrame(int frame) { return frame % 2 == 0; }

// Which way is into the stage from a corner.
Point inwards(int corner) { return {corner == 1 || corner == 4 ? 1.0 : -1.0, corner == 1 || corner == 2 ? 1.0 : -1.0}; }

Point privacySlot(int corner) { return {inwards(corner).x * kInset, inwards(corner).y * kInset}; }
// For corner 3 both directions are -1: the privacy slot is at (-32, -32) and this one at (-32 -
// 118, -32) = (-150, -32).
Point consentSlot(int corner) { return privacySlot(corner) + Point{inwards(corner).x * kPitch, 0}; }

// The frame of the nearest clip that holds the node, or the node's own.
int frameShownBy(const Node& node) {
  // The search starts with the node itself. Without any clip the result stays 0, so such a host
  // does not count as having changed its frame.
  for (const Node* holder = &node; holder; holder = holder->parent()) {
    if (const auto* clip = dynamic_cast<const Clip*>(holder)) return clip->frame();
  }
  return 0;
}

Node& addSlot(Node& menu, std::string name, Mark placeholder) {
  Node& slot = menu.make(std::move(name));
  slot.make("placeholder").setDrawing({std::move(placeholder)});
  return slot;
}

}  // namespace

BtnConfig::BtnConfig(Stage& stage, PrivacyPolicy& privacy, const PropLibrary& props)
    : Clip(stage, "btnConfigMc"),
      privacy_(privacy),
      menu_(make<Clip>("menu", 2 * kCorners)),
      btnConfig_(make("btnConfig")) {
  btnConfig_.setDrawing({look::sprite(props, "button-consent", {}, look::kCornerButtonScale)});
  btnConfig_.visible = false;

  Node& btnPrv = addSlot(menu_, "btnPrv", look::sprite(props, "button-privacy", {}, look::kCornerButtonScale));
  Node& btnCns = addSlot(menu_, "btnCns", look::sprite(props, "button-consent", {}, look::kCornerButtonScale));
  const Mark one = look::sprite(props, "corner-tray-one");
  const Mark two = look::sprite(props, "corner-tray-two");
  menu_.setPainter([one, two](int frame) {
    const int corner = cornerOfFrame(frame);
    Mark tray = bothOnFrame(frame) ? two : one;
    const Point middle = bothOnFrame(frame) ? (privacySlot(corner) + consentSlot(corner)) * 0.5 : privacySlot(corner);
    // The sprite's own transform applies first and the move to the middle second.
    tray.transform = Matrix::placing(middle) * tray.transform;
    return Drawing{tray};
  });
  menu_.addView([&btnPrv, &btnCns](Clip&, int frame) {
    btnPrv.moveTo(privacySlot(cornerOfFrame(frame)));
    btnCns.moveTo(consentSlot(cornerOfFrame(frame)));
  });
  setScript([this](Clip&, int) { setUp(); });
}

int BtnConfig::cornerOf(Point onStage) {
  const Point half = kStageBox.centre();
  if (!kStageBox.contains(onStage)) return 1;
  if (onStage.x > half.x && onStage.y < half.y) return 2;
  if (onStage.x > half.x && onStage.y > half.y) return 3;
  if (onStage.x < half.x && onStage.y > half.y) return 4;
  return 1;
}

void BtnConfig::setUp() {
  // Read before `place` moves the menu, since the corner depends on where it stands now.
  const int corner = cornerOf(toStage({}));
  // Corner 3 gives frame 5, with one button; `nextFrame` below makes it 6, with both.
  menu_.gotoAndStop(2 * corner - 1);
  place(corner);
  takeButton("btnPrv", privacy_.interpreter().btnMainPrivacy());
  takeButton("btnCns", privacy_.interpreter().btnMainConsent());

  raise();
  host_ = parent();
  hostFrame_ = frameShownBy(*host_);
  eachTick([this] {
    // `host_` is tested before it is used, because the host may be gone by this tick.
    if (!onStage() || !host_ || frameShownBy(*host_) != hostFrame_) remove();
  });
  if (privacy_.interpreter().btnMainConsent().scaleX > 0) menu_.nextFrame();
}

void BtnConfig::place(int corner) {
  if (privacy_.btnConfigMagnetCorner) {
    const Point away = inwards(corner);
    // Throws the origin far out past its own corner, so that the limits below bring it back to the
    // margin on both axes. Without the magnet it stays where it was unless it is too near an edge.
    moveTo({-away.x * kFarOff, -away.y * kFarOff});
  }
  setScale(privacy_.btnConfigSize);

  const double margin = privacy_.btnConfigBorder - 10;
  const Rect toggle = btnConfig_.localBounds();
  // With a toggle 51 wide and a border of 20, the least x is floor(25.5) + 10 = 35, and the
  // greatest is the stage width less 35.
  const Point least{std::floor(toggle.width / 2) + margin, std::floor(toggle.height / 2) + margin};
  const Point origin = toStage({});
  // If the limits cross, the low one wins; `std::clamp` would not allow that case.
  const auto hold = [](double value, double low, double high) { return std::max(low, std::min(value, high)); };
  const Point held{hold(origin.x, least.x, kStageBox.width - least.x),
                   hold(origin.y, least.y, kStageBox.height - least.y)};
  // The limits are in stage coordinates, but a node is moved in those of its parent.
  moveTo(parent()->toLocal(held));
}

void BtnConfig::takeButton(const std::string& slot, ScriptObject& button) {
  Node& place = menu_.child(slot);
  // Clears out the placeholder, or whatever else the slot holds, before the button goes in.
  place.removeChildren();
  privacy_.interpreter().lendButton(button, place);
}

}  // namespace saporia
