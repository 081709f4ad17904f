/*
 * Runs the advert as an animation driven by the tick: fromBottom() until leaving_ is set,
 * toBottom() after that. Construction takes a picture of the stage and then hides the root's other
 * children; applyTemplate() fills the veil and the panel, and can be called again to swap the
 * advert. The panel is scaled from the design space to the stage, so layout coordinates are used
 * in it unchanged. Both ways out end in close(), which brings the hidden nodes back.
 */
#include "crosspromo/interstitial_view.h"

#include <cmath>

namespace saporia {
namespace {

constexpr double kInset = 2;  // of the advert in its frame
constexpr double kBelowTheStage = 5000, kAboveTheStage = -800;
constexpr double kSmallestClose = 48, kLargestClose = 320;

Drawing stretched(const Drawing& picture, const Rect& box) {
  const Rect own = boundsOf(picture);
  Drawing drawing;
  append(drawing, picture, Matrix::placing({box.x, box.y}, 0, box.width / own.width, box.height / own.height));
  return drawing;
}

// Large enough to be pressed, and wholly on the stage.
Rect closeBox(const Rect& picture, Point centre, double scale) {
  // A picture 30 wide at scale 1 becomes 48 wide, and with its centre at 0 it starts at 0 instead
  // of -24. The largest size is below both sides of the design space, so the upper bounds of the
  // position never fall under the lower ones.
  const double width = std::clamp(picture.width * scale, kSmallestClose, kLargestClose);
  const double height = std::clamp(picture.height * scale, kSmallestClose, kLargestClose);
  return {std::clamp(centre.x - width / 2, 0.0, kInterstitialDesign.width - width),
          std::clamp(centre.y - height / 2, 0.0, kInterstitialDesign.height - height), width, height};
}

}  // namespace

InterstitialView::InterstitialView(Stage& stage, Pictures& pictures, PicLoader& loader, Links links)
    : Node(stage, "houseInterstitial"),
      loader_(loader),
      links_(std::move(links)),
      veil_(make("veil")),
      panel_(make("panel")) {
  input = Input::Block;
  // The snapshot has to come before the loop below, or the nodes hidden there would be missing
  // from it.
  setDrawing({{Image{std::make_shared<const Bitmap>(pictures.snapshot(stage.root())), kStageBox}}});
  for (const auto& other : stage.root().children()) {
    // Only nodes that were visible are remembered, so close() does not reveal one that was hidden
    // before.
    if (std::exchange(other->visible, false)) hidden_.emplace_back(other.get());
  }
  veil_.alpha = 0;
  panel_.y = kBelowTheStage;
  panel_.scaleX = kStageBox.width / kInterstitialDesign.width;
  panel_.scaleY = kStageBox.height / kInterstitialDesign.height;
  eachTick([this] { leaving_ ? toBottom() : fromBottom(); });
}

void InterstitialView::applyTemplate(const InterstitialLayout& layout) {
  targetAlpha_ = layout.veil.alpha;
  veil_.setDrawing({{Shape{.box = kStageBox, .fill = {layout.veil.rgb}}}});
  panel_.removeChildren();

  const Rect inside = layout.frame.grown(-kInset);
  Node& creative = panel_.make("creative");
  creative.moveTo({inside.x, inside.y});
  creative.handCursor = true;
  addPicture(creative, layout.creativePicture, {inside.width, inside.height});
  // The handler keeps its own copy of the layout, since the press comes long after this call has
  // returned. The click is passed on before close(), so the owner hears of it ahead of the
  // dismissal.
  creative.on(Pointer::Press, creative, "onCreative", [this, layout](PointerEvent& press) {
    press.stopped = true;
    links_.clicked(layout);
    close();
  });

  Node& frame = panel_.make("frame");
  frame.moveTo({layout.frame.x, layout.frame.y});
  addPicture(frame, layout.framePicture, {layout.frame.width, layout.frame.height});

  for (const ExtraElement& extra : layout.extras) addExtra(extra);
  addCloseButton(layout);  // last, so that nothing can hide it
}

void InterstitialView::addPicture(Node& node, const std::string& name, Point size) {
  loader_.replaceBmd(node, name, [&node, size](const Drawing& picture) {
    const Rect own = boundsOf(picture);
    // A negative side takes the picture's own: a size of -1 by 200 with a picture of 300 by 100
    // gives 300 by 200.
    const Rect box{0, 0, size.x < 0 ? own.width : size.x, size.y < 0 ? own.height : size.y};
    if (!box.empty()) node.setDrawing(stretched(picture, box));
  });
}

void InterstitialView::addExtra(const ExtraElement& extra) {
  Node& node = panel_.make("extra");
  node.moveTo(extra.position);
  node.rotation = extra.rotation;
  node.scaleX = extra.scaleX;
  node.scaleY = extra.scaleY;
  node.alpha = extra.alpha;
  node.visible = extra.visible;
  node.effects.halos = extra.halos;
  if (extra.text) return node.setDrawing({{*extra.text}});
  addPicture(node, extra.picture, extra.size);
}

void InterstitialView::addCloseButton(const InterstitialLayout& layout) {
  Node& button = panel_.make("close_btn");
  button.handCursor = true;
  button.on(Pointer::Press, button, "onClose", [this](PointerEvent&) { leaving_ = true; });
  const auto wear = [&button, centre = layout.closeCentre, scale = layout.closeScale](const Drawing& picture) {
    button.setDrawing(stretched(picture, closeBox(boundsOf(picture), centre, scale)));
  };
  // The default is asked for first and the service's picture second, so that the latter can take
  // its place. Each is fitted to its own bounds.
  loader_.replaceBmd(button, layout.defaultClosePicture, wear);
  loader_.replaceBmd(button, layout.closePicture, wear);
}

void InterstitialView::fromBottom() {
  // The veil comes first, and the panel moves only once the veil is within 0.1 of its target. With
  // a target of 1 the first tick adds 0.12. The panel's distance is then cut to a third per tick:
  // from 5000 it is about 2.3 after seven, and stays there.
  if (targetAlpha_ - veil_.alpha > 0.1) {
    veil_.alpha += 0.02 + (targetAlpha_ - veil_.alpha) / 10;
  } else if (std::abs(panel_.y) >= 3) {
    panel_.y /= 3;
  }
}

void InterstitialView::toBottom() {
  // The panel leaves upwards, covering a quarter of what remains per tick, so from 0 it first goes
  // to -200. Within 30 of the end the veil starts to fade.
  if (std::abs(panel_.y - kAboveTheStage) > 30) {
    panel_.y += (kAboveTheStage - panel_.y) / 4;
  } else if (veil_.alpha > 0) {
    // The fixed 0.02 brings the veil to exactly 0, which a tenth per tick alone would only
    // approach; close() waits for that.
    veil_.alpha = std::max(0.0, veil_.alpha - 0.02 - veil_.alpha / 10);
  } else {
    close();
  }
}

void InterstitialView::close() {
  for (const Ref<>& other : hidden_) {
    // A node may have gone while the advert was up.
    if (other) other->visible = true;
  }
  remove();
  links_.closed();
}

}  // namespace saporia
