/*
 * Dresses the oven clip with the level's food and moves its parts. The constructor fits the
 * pictures, sets the frames where the door rests and listens for presses. After that the tray,
 * light, dial and heat change when the level asks, while the door follows presses alone, with a
 * flag that decides which way it swings and which box takes the next tap.
 */
#include "levels/oven/oven.h"

#include "art/compose.h"

namespace saporia {
namespace {

constexpr int kDoorShutFrame = 1;
constexpr int kDoorOpenFrame = 9;
constexpr double kTrayWidth = 300;
constexpr double kTrayHeight = 190;
constexpr double kSlideSeconds = 0.5;
constexpr double kLightSeconds = 0.4;

Clip& addDoor(Level& level, Clip& oven, const Value& hinge) {
  const bool drops = hinge.choice({"side", "drop"}, 0) == 1;
  return level.scene().addPrefab(oven, "door", drops ? "oven-drop-door" : "oven-side-door");
}

}  // namespace

Oven::Oven(Level& level, const Value& file)
    : clip_(level.clip("ovan")), door_(addDoor(level, clip_, file["door"])), shutBox_(*clip_.child("hit").box) {
  if (file["tint"]) clip_.setDrawing(tinted(clip_.drawing(), file["tint"].colour()));

  // Both pictures are fitted alike, so that the food bakes where it lies.
  const Drawing raw = level.assets().pantry.draw(file["raw"], kAllLayers & ~kShadowLayer);
  const Drawing baked = level.assets().pantry.draw(file["baked"], kAllLayers & ~kShadowLayer);
  const Rect extent = boundsOf(raw).united(boundsOf(baked));
  const Matrix fit = fitting(extent, kTrayWidth, kTrayHeight);
  const auto show = [&fit](Node& node, const Drawing& food) {
    Drawing drawing;
    // Divides out the node's own scale: at a scale of 0.5 the picture is drawn twice as large, and
    // so appears at the fitted size.
    append(drawing, food, Matrix::placing({}, 0, 1 / node.scaleX, 1 / node.scaleY) * fit);
    node.setDrawing(std::move(drawing));
  };
  show(clip_.child("tray.raw"), raw);
  show(clip_.child("tray.baked"), baked);
  show(clip_.child("item2"), baked);
  // Lifts both nodes by the fitted lower edge of the food: with an edge at 60, a node at y 100
  // goes to 40.
  for (const char* onRack : {"tray", "item2"}) clip_.child(onRack).y -= fit.apply(extent).bottom();

  door_.setScript([](Clip& door, int frame) {
    if (frame == kDoorShutFrame || frame == kDoorOpenFrame) door.stop();
  });
  clip_.clip("button1").setScript([](Clip& button, int frame) {
    if (frame == button.frameCount()) button.gotoAndPlay(2);
  });
  // Heard on the stage, so that a target takes presses only while the clip has armed it.
  level.stage().root().on(Pointer::Press, level, "door", [this](PointerEvent& press) {
    // `hit` works both ways, but `hit1` only while the door is open, so it can shut the door and
    // not open it.
    if (press.target == clip_.find("hit") || (open_ && press.target == clip_.find("hit1"))) swingDoor();
  });
}

void Oven::swingDoor() {
  open_ = !open_;
  // Starts one frame past the rest, at 2 to open or 10 to shut, because the script would stop the
  // door again on frame 1 or 9.
  door_.gotoAndPlay((open_ ? kDoorShutFrame : kDoorOpenFrame) + 1);
  clip_.child("hit").box = open_ ? boundsOf(door_.paint(kDoorOpenFrame)) : shutBox_;
}

void Oven::slideTrayIn() {
  Node& tray = clip_.child("tray");
  // The resting place is read before the tray is moved; the tray then starts 45 lower and a
  // quarter larger, and slides back to it.
  const TweenTo onRack{.y = tray.y, .scaleX = 1, .scaleY = 1};
  tray.visible = true;
  tray.y += 45;
  tray.setScale(1.25);
  tray.tween(tray, kSlideSeconds, onRack);
}

void Oven::bake(double seconds) {
  Node& dial = clip_.child("dial");
  dial.rotation = 330;
  // Linear like the baked picture below, so that the dial shows the true progress: at half time it
  // stands at 165.
  clip_.tween(dial, seconds, {.rotation = 0, .ease = Ease::Linear});
  clip_.tween(clip_.child("light"), kLightSeconds, {.alpha = 1});
  // The raw food stays until the baked covers it fully; hidden sooner, it would leave a half
  // transparent tray.
  clip_.tween(clip_.child("tray.baked"), seconds, {.alpha = 1, .ease = Ease::Linear},
              [this] { clip_.child("tray.raw").visible = false; });
  clip_.tween(clip_.child("heat"), seconds, {.alpha = 1});
}

void Oven::switchOff() { clip_.tween(clip_.child("light"), kLightSeconds, {.alpha = 0}); }

void Oven::uncoverBakedTray() {
  clip_.child("tray").visible = false;
  clip_.child("item2").visible = true;
  clip_.child("hit1").box = clip_.child("hit").box;  // the closing tap, where the clip asks for one
  clip_.tween(clip_.child("heat"), 1, {.alpha = 0});
}

}  // namespace saporia
