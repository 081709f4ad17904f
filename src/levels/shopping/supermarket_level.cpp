/*
 * Sets up a shopping trip along a shelf that pans between two views, with the basket, the list and
 * two marks for right and wrong. After a short delay the basket appears and the list pops in; its
 * last entry brings the forward arrow, and the shelf is armed once that entry is done. counted
 * waits for the whole list and then offers the next button, whose press leaves the shop and
 * creates the checkout.
 */
#include "levels/shopping/supermarket_level.h"

#include "levels/shopping/checkout_scene.h"

namespace saporia {
namespace {

constexpr double kStartDelayMs = 10;
constexpr double kPanSeconds = 2;
constexpr Point kFlightTarget{200, -30};
constexpr double kTrolleyY = 646;  // on the stage, wherever the basket's origin is
constexpr Point kNextButton{1208, 316};
constexpr Halo kHoverGlow{.colour = kWhite, .blurX = 5, .blurY = 5, .strength = 4, .passes = 4};

constexpr double kMarkInSeconds = 0.8;
constexpr double kMarkOutSeconds = 0.5;
constexpr TweenTo kRightMarkIn{.x = 660, .y = 263, .ease = Ease::ElasticInOut};
// The ways out name a single coordinate, so a mark leaves in a straight line: the right one
// upwards, the wrong one sideways.
constexpr TweenTo kRightMarkOut{.y = -315};
constexpr TweenTo kWrongMarkIn{.x = 644, .y = 262, .ease = Ease::ElasticInOut};
constexpr TweenTo kWrongMarkOut{.x = 1652};

}  // namespace

// shelfX is declared before basketX, so the call of only comes before either number is read.
SupermarketLevel::Pan::Pan(const Value& pan)
    : shelfX(pan.only({"shelf", "basket"})["shelf"].number()), basketX(pan["basket"].number()) {}

SupermarketLevel::SupermarketLevel(const LevelSetup& setup)
    : ShoppingLevel(setup, "supermarket", {"prefix", "start", "forward", "back", "checkout"}),
      checkoutPlaces_(setup.file["checkout"]) {
  // The checkout works with a fixed number of things, so a list of another length is refused
  // before the shelf and the list are added.
  if (stock().groupCount() != Checkout::kItems) setup.file["wanted"].fail("a supermarket's list has nine entries");
  flights = {.target = kFlightTarget, .firstTarget = kFlightTarget, .firstCountsOnArrival = true};

  const Value start = setup.file["start"].only({"shelf", "basket"});
  const Point shelfStart = start["shelf"].point();
  const Point basketStart = start["basket"].point();
  const Pan forward(setup.file["forward"]);
  // The second view is where the forward arrow takes the shelf, at the same height. The offset
  // turns the trolley's height on the stage into one within the basket: with the shelf at y 100
  // and the basket at 400, it is 646 - 100 - 400 = 146.
  addShelf({.views = {shelfStart, {forward.shelfX, shelfStart.y}},
            .basketOffset = {kFlightTarget.x, kTrolleyY - shelfStart.y - basketStart.y},
            .itemPrefix = setup.file["prefix"].text("it")});
  shelf().basket().moveTo(basketStart);
  shelf().basket().alpha = 0;
  addList();
  addArrow("bt1", "aisle-forward", "bt2", forward);
  addArrow("bt2", "aisle-back", "bt1", Pan(setup.file["back"]));
  addNextButton(kNextButton);
  scene().addPrefab(*this, "yes_mc", "flying-right-mark");
  scene().addPrefab(*this, "wrong_mc", "flying-wrong-mark");
  // The checkout's backdrop fills the frame and is slow to rasterise, and its scene comes on one press; shopping gives
  // the time for them.
  Node& coming = make("comingBackdrop");
  coming.visible = false;
  coming.setDrawing(assets().pantry.draw("checkout"));
  Node& comingScene = make("comingCheckout");
  comingScene.visible = false;
  buildCheckoutScene(*this, comingScene, stock(), checkoutPlaces_);

  after(kStartDelayMs, [this] {
    shelf().basket().alpha = 1;
    // The arrow shows as the last entry begins to pop, but the items can be taken only when it has
    // ended.
    list().showIn([this] { child("bt1").visible = true; }, [this] { armWithGlow(); });
  });
}

void SupermarketLevel::addArrow(const std::string& name, const std::string& prefab, const std::string& opposite,
                                Pan pan) {
  Node& arrow = scene().addPrefab(*this, name, prefab);
  arrow.handCursor = true;
  // The opposite arrow is kept by name and looked up on the press, because `bt2` does not exist
  // yet when `bt1` is added.
  arrow.on(Pointer::Press, *this, "pan", [this, &arrow, opposite, pan](PointerEvent&) {
    child(opposite).visible = true;
    arrow.visible = false;
    shelf().tween(shelf(), kPanSeconds, {.x = pan.shelfX});
    // The basket lies within the shelf and moves with it, so it needs its own target to end up at
    // the right place in the new view.
    shelf().tween(shelf().basket(), kPanSeconds, {.x = pan.basketX});
  });
}

void SupermarketLevel::armWithGlow() {
  armShelf();
  for (int number = 1; number <= stock().size; ++number) {
    Node& item = shelf().item(number);
    item.on(Pointer::Over, *this, "overFun", [&item](PointerEvent&) { item.effects.halos = {kHoverGlow}; });
    item.on(Pointer::Out, *this, "outFun", [&item](PointerEvent&) { item.effects.halos.clear(); });
  }
}

void SupermarketLevel::counted(int count) {
  if (count < stock().groupCount()) return;
  // Either arrow may be showing at this point, depending on the aisle, so both are hidden.
  child("bt1").visible = child("bt2").visible = false;
  // The drawing is fetched now and kept in the action, so the press does not need the hidden node
  // after leaveShop.
  offerNext([this, backdrop = child("comingBackdrop").drawing()] {
    leaveShop();
    addBackdrop(backdrop);
    checkout_.emplace(*this, stock(), checkoutPlaces_);
  });
}

void SupermarketLevel::showMark(bool right) {
  Node& mark = child(right ? "yes_mc" : "wrong_mc");
  // The way out starts from the end of the way in, so the two never pull at the mark together.
  mark.tween(mark, kMarkInSeconds, right ? kRightMarkIn : kWrongMarkIn,
             [&mark, right] { mark.tween(mark, kMarkOutSeconds, right ? kRightMarkOut : kWrongMarkOut); });
}

}  // namespace saporia
