/*
 * Runs the baking step as a chain that passes between the level and the oven clip. The clip's
 * callbacks, offered in the constructor, start the steps; a tray dropped on its target moves the
 * clip on by a frame. Both trays go the same way: armed for a press, carried, then tested for
 * overlap at the release. Along the way the hand is moved to what is to be touched next.
 */
#include "levels/oven/oven_level.h"

#include "art/compose.h"
#include "stage/transitions.h"

namespace saporia {
namespace {

constexpr int kCountdownSteps = 20;
constexpr double kCountdownStepMs = 300;
constexpr Point kDisplayOnOven{266, -95};
constexpr double kTrayWidth = 350;
constexpr double kTrayHeight = 230;

// Called while `oven_` is initialised, so an unknown key is refused before the oven is dressed,
// though after the base has built the scene.
const Value& checked(const Value& file) {
  return file.only({"kind", "scene", "raw", "baked", "tint", "door", "entrance", "hand", "closing-tap", "pick-sound"});
}

}  // namespace

// The members are initialised in the order of their declaration, and `door` and `start` have to
// come before `doorAfterBaking` and `stop`, which build on them. With the oven at {600, 400} and
// no `door` in the file, `door` is {650, 300} and `doorAfterBaking` {650, 370}.
OvenLevel::HandPoints::HandPoints(const Value& hand, Point oven)
    : door(oven + Point{hand["door"].number(50), -100}),
      doorAfterBaking(door + Point{0, 70}),
      chamber(oven + Point{-10, -100}),
      openDoor(oven + hand["open-door"].point()),
      start(hand["start"].point()),
      stop(hand["stop"].point(start)),
      place(hand["place"].point({1036, 483})) {
  hand.only({"door", "open-door", "start", "stop", "place"});
}

OvenLevel::OvenLevel(const LevelSetup& setup)
    : Level(setup),
      oven_(*this, checked(setup.file)),
      points_(setup.file["hand"], oven_.clip().position()),
      closingTap_(setup.file["closing-tap"].flag(true)),
      pickSound_(setup.file["pick-sound"].flag(false)) {
  addCounter(setup.file);

  offer("startfun", [this] { offerTray(); });
  offer("handfun1", [this] { hand_.showAt(points_.start); });
  offer("timerfun", [this] { startCountdown(); });
  offer("handfun2", [this] {
    oven_.switchOff();
    hand_.showAt(points_.doorAfterBaking);
  });
  offer("startfun1", [this] { offerBakedTray(); });
  offer("finalfun", [this] { finishAfter(800); });
  after(510, [this, seconds = setup.file["entrance"].number(1)] { enter(seconds); });
}

void OvenLevel::addCounter(const Value& file) {
  scene().addAll(*this, assets().pantry.prefabs().at("oven-counter")["children"]);
  const Pantry& pantry = assets().pantry;
  const Drawing baked = pantry.draw(file["baked"]);
  // One fit from both pictures together, so that the food has the same scale on `item1` before
  // baking and on `item3` after it.
  const Matrix fit = fitting(boundsOf(pantry.draw(file["raw"])).united(boundsOf(baked)), kTrayWidth, kTrayHeight);
  const auto show = [&](const char* path, const Drawing& food) {
    Drawing drawing;
    append(drawing, food, fit);
    child(path).setDrawing(std::move(drawing));
  };
  // The shadow is a picture of its own, so that it can be hidden while the tray is carried.
  show("item1.sh", pantry.draw(file["raw"], kShadowLayer));
  show("item1.art", pantry.draw(file["raw"], kAllLayers & ~kShadowLayer));
  show("item3.art", baked);

  const Point oven = oven_.clip().position();
  // `place` is a child of the oven, so the position is converted: `item3` at {1000, 500} and the
  // oven at {600, 400} give {400, 100}. The baked tray has to be dropped on it.
  oven_.clip().child("place").moveTo(child("item3").position() - oven);
  make<TextField>("time_txt", Rect::around(oven + kDisplayOnOven, 84, 52),
                  TextStyle{.size = 42, .colour = Colour{0x8CF5A0}, .wrap = false});
}

void OvenLevel::enter(double seconds) {
  child("stop_mc").visible = true;
  flyIn(oven_.clip(), seconds, Ease::ElasticInOut);
  // The wait is fixed at 2 s; `seconds` sets only how long the two movements take.
  after(2000, [this, seconds] {
    hand_.showAt(points_.door);
    child("stop_mc").visible = false;
    zoomIn(child("item1"), seconds, Ease::ElasticInOut);
  });
}

void OvenLevel::offerTray() {
  Node& tray = child("item1");
  hand_.showAt(tray.position() - Point{0, 200});
  trayPress_.arm(tray, PressTarget::Glow::OnHover, [this] { carryTray(); });
}

void OvenLevel::carryTray() {
  Node& tray = child("item1");
  // Read before the tray follows the pointer, since a missed drop slides it back here.
  const Point home = tray.position();
  playPickSound();
  hand_.showAt(points_.chamber);
  tray.child("sh").visible = false;
  carry_.take(tray);
  carry_.onRelease([this, &tray, home] {
    carry_.letGo();
    // After a miss the tray is offered again only when it is home. The press has disarmed it, so
    // it cannot be caught on the way.
    if (!tray.overlaps(oven_.clip().child("bowlhit"))) {
      return tween(tray, 1, {.x = home.x, .y = home.y}, [this, &tray] {
        tray.raise();
        tray.child("sh").visible = true;
        offerTray();
      });
    }
    tray.visible = false;
    // From here the oven's own tray stands in for the carried one, which stays hidden.
    oven_.slideTrayIn();
    oven_.clip().nextFrame();
    hand_.showAt(points_.openDoor);
  });
}

void OvenLevel::startCountdown() {
  child("stop_mc").visible = true;
  // 20 steps of 300 ms make 6 s, so the food is done as the count reaches 0.
  oven_.bake(kCountdownSteps * kCountdownStepMs / 1000);
  tcount_ = kCountdownSteps;
  countdown_.every(kCountdownStepMs, [this] {
    auto& display = child<TextField>("time_txt");
    // Counts before it writes: the first text is 19, and the 0 is hidden at once.
    display.setText(std::to_string(--tcount_));
    display.visible = tcount_ > 0;
    if (tcount_ > 0) return;
    // Without this the count would run on below 0.
    countdown_.clear();
    host().stopCommon();
    child("stop_mc").visible = false;
    hand_.showAt(points_.stop);
  });
}

void OvenLevel::offerBakedTray() {
  oven_.uncoverBakedTray();
  hand_.showAt(points_.chamber);
  trayPress_.arm(oven_.clip().child("item2"), PressTarget::Glow::No, [this] { carryBakedTray(); });
}

void OvenLevel::carryBakedTray() {
  Node& tray = oven_.clip().child("item2");
  playPickSound();
  hand_.showAt(points_.place);
  // Adds to the scale and does not multiply it: 1 becomes 1.5. Nothing has to undo it, as the tray
  // is hidden once it is put down.
  tray.setScale(tray.scaleX + 0.5);
  carry_.take(tray);
  carry_.onRelease([this, &tray] {
    if (!tray.overlaps(oven_.clip().child("place"))) return;  // it stays on the pointer
    playPickSound();
    hand_.hide();
    carry_.letGo();
    tray.visible = false;
    child("item3").visible = true;
    oven_.clip().nextFrame();
    // Brings back the hand hidden above, only where the level wants a tap to shut the door.
    if (closingTap_) hand_.showAt(points_.openDoor);
  });
}

void OvenLevel::playPickSound() {
  if (pickSound_) host().playSound("objpick");
}

}  // namespace saporia
