/*
 * Holds the path that a purchase takes in every style. armShelf sends presses to pressed, which
 * either calls buy or answers with a shake and the wrong mark; buy starts the flight, and count
 * passes the new number to the style's counted. bought_ grows at the press but count_ only when
 * the group counts, so they can differ while the first thing is flying. A style has to add the
 * shelf and the marks before it arms the shelf, since they are found by name.
 */
#include "levels/shopping/shopping_level.h"

#include <cmath>

namespace saporia {

ShoppingLevel::ShoppingLevel(const LevelSetup& setup, const std::string& shop, Value::Names keys)
    : ShoppingLevel(setup, Value::load(setup.assets.directory + "/shops.yaml"), shop) {
  setup.file.only({"kind", "style", "shelf", "wanted"}, keys);
}

ShoppingLevel::ShoppingLevel(const LevelSetup& setup, const Value& shops, const std::string& shop)
    : Level(setup), shop_(shops[shop]), stock_(setup.assets.pantry, setup.file, shops) {
  shop_.only({"backdrop", "bay", "board", "tag", "room", "basket", "list"});
  addBackdrop(assets().pantry.draw(shop_["backdrop"]));
  scene().addPrefab(*this, "stop_mc", "blocker");
}

void ShoppingLevel::addBackdrop(Drawing picture) {
  Node& backdrop = make("backdrop");
  backdrop.setDrawing(std::move(picture));
  backdrop.moveTo(kStageBox.centre());
}

// A basket at {-10, 192} that should stand at {690, 700} puts the shelf at {700, 508}.
void ShoppingLevel::addShelf(Point basketPlace, Point onStage) { addShelf({.views = {onStage - basketPlace}}); }

void ShoppingLevel::addShelf(Shelf::Layout layout) {
  layout.shop = shop_;
  make<Shelf>(assets().pantry, stock_, layout);
}

void ShoppingLevel::addList() { list_ = &make<ShoppingList>(assets().pantry, stock_, shop_["list"]); }

void ShoppingLevel::addMarks(Node& parent) {
  for (const auto& [name, prefab] : {std::pair{"yes_mc", "right-mark"}, std::pair{"wrong_mc", "wrong-mark"}}) {
    scene().addPrefab(parent, name, prefab).setScript([](Clip& mark, int frame) {
      // A mark waits at frame 1; playMark starts it at frame 2, and it stops when it comes round
      // again.
      if (frame == 1) mark.stop();
    });
  }
}

void ShoppingLevel::armShelf() {
  child("stop_mc").visible = false;
  for (int number = 1; number <= stock_.size; ++number) {
    Node& item = shelf().item(number);
    item.handCursor = true;
    item.on(Pointer::Press, *this, "shop", [this, number](PointerEvent&) { pressed(number); });
  }
}

void ShoppingLevel::addNextButton(Point at) { scene().addPrefab(*this, "nextbt", "shop-next").moveTo(at); }

void ShoppingLevel::offerNext(Action pressed) {
  Node& button = child("nextbt");
  button.visible = true;
  next_.arm(button, PressTarget::Glow::No, [this, &button, pressed = std::move(pressed)] {
    host().playSound("click");
    button.visible = false;
    pressed();
  });
}

void ShoppingLevel::leaveShop() {
  removeChildren();
  // The old blocker went with the other children, and block and armShelf still look one up by
  // name.
  scene().addPrefab(*this, "stop_mc", "blocker");
}

void ShoppingLevel::showMark(bool right) { playMark(shelf(), right, tapPoint_); }

void ShoppingLevel::playMark(Node& parent, bool right, Point at) {
  Clip& mark = parent.clip(right ? "yes_mc" : "wrong_mc");
  mark.raise();
  mark.moveTo(at);
  mark.gotoAndPlay(2);
}

void ShoppingLevel::pressed(int item) {
  // Noted before the item shakes or flies off, as the mark may be shown later. Fractions are cut
  // towards zero: {-12.7, 80.9} becomes {-12, 80}.
  tapPoint_ = {std::trunc(shelf().item(item).x), std::trunc(shelf().item(item).y)};
  for (int group = 1; group <= stock_.groupCount(); ++group) {
    // A second item of a group that is already bought fails here and is treated as wrong, and so
    // is one that the open page does not list.
    if (stock_.group(group).holds(item) && !bought(group) && (!list_ || list_->lists(group))) return buy(group, item);
  }
  host().playSound("noobj");
  shelf().shake(item);
  showMark(false);
}

void ShoppingLevel::buy(int group, int item) {
  // Marked before the flight, so that another press on the same group meanwhile does not buy it
  // twice.
  bought_.insert(group);
  const bool countsOnArrival = group == 1 && flights.firstCountsOnArrival;
  shelf().fly(item, group, group == 1 ? flights.firstTarget : flights.target, [this, group, countsOnArrival] {
    if (list_) list_->tick(group);
    if (countsOnArrival) count();
  });
  // Unless the first group waits for its landing, the sound, the mark and the count come at the
  // press, before the list is ticked.
  if (!countsOnArrival) count();
}

void ShoppingLevel::count() {
  host().playSound("yesobj");
  showMark(true);
  counted(++count_);
}

}  // namespace saporia
