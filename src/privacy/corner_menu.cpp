#include "privacy/corner_menu.h"

#include "privacy/look.h"

namespace saporia {
namespace {

constexpr double kFromEdges = 52;
constexpr double kButtonScale = 0.9;
constexpr double kPitch = 86;

}  // namespace

BtnConfig::BtnConfig(Stage& stage, const Node& host, PrivacyPolicy& privacy, const PropLibrary& props)
    : Node(stage, "btnConfig") {
  const Point middle = kStageBox.centre();
  const Point away = host.toStage({}) - middle;
  const bool onAHalfLine = away.x == 0 || away.y == 0;
  const Point side{!onAHalfLine && away.x > 0 ? 1.0 : -1.0, !onAHalfLine && away.y > 0 ? 1.0 : -1.0};
  moveTo(host.toLocal(middle + Point{side.x * (middle.x - kFromEdges), side.y * (middle.y - kFromEdges)}));

  addButton("btnPrv", {}, look::sprite(props, "button-privacy", {}, kButtonScale),
            privacy.interpreter().btnMainPrivacy(), [&privacy] { privacy.show(); });
  addButton("btnCns", {-side.x * kPitch, 0}, look::sprite(props, "button-consent", {}, kButtonScale),
            privacy.interpreter().btnMainConsent(), [&privacy] { privacy.openConsentSettings(); });
}

void BtnConfig::addButton(std::string name, Point slot, Mark picture, const Node& model, Action pressed) {
  Node& button = make(std::move(name));
  button.handCursor = true;
  button.setDrawing({std::move(picture)});
  button.on(Pointer::Press, *this, "press", [pressed = std::move(pressed)](PointerEvent&) { pressed(); });

  const auto follow = [&button, &model, slot] {
    button.moveTo(slot + model.position());
    button.scaleX = model.scaleX;
    button.scaleY = model.scaleY;
    button.rotation = model.rotation;
    button.alpha = model.alpha;
    button.visible = model.visible && model.scaleX > 0;
  };
  follow();
  eachTick(follow);
}

}  // namespace saporia
