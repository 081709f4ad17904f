/*
 * Runs the checkout as a chain of steps, in which each step arms one press or one carry and passes
 * the next step on as a callback. An item goes through offerItem, scan, offerScanned and bag;
 * after the last one the chain turns to showTotal, offerCard and pay, which ends the level. The
 * steps share item_, which goes up only when an item leaves the basket, and they look up their
 * nodes by name, so the scene has to be built before the first step.
 */
#include "levels/shopping/checkout.h"

#include "levels/shopping/checkout_scene.h"

namespace saporia {
namespace {

constexpr double kPauseMs = 1000;
constexpr double kPayingMs = 2000;
constexpr double kReceiptMs = 2000;
constexpr double kSlideSeconds = 0.3;
constexpr double kOffStageX = -600;

}  // namespace

Checkout::Places::Places(const Value& checkout) {
  checkout.only({"hand", "reader"});
  const Value hand = checkout["hand"].only({"basket", "scanner", "bag", "card", "till"});
  basket = hand["basket"].point();
  scanner = hand["scanner"].point();
  bag = hand["bag"].point();
  card = hand["card"].point();
  till = hand["till"].point();
  reader = checkout["reader"].point();
}

Checkout::Checkout(Level& level, const Stock& stock, const Places& places)
    : level_(level), places_(places), hand_(level), press_(level), carry_(level.stage()) {
  buildCheckoutScene(level, level, stock, places);
  offerItem();
}

void Checkout::offerItem() {
  Basket& basket = level_.child<Basket>("bucket");
  hand_.showAt(places_.basket);
  press_.arm(basket, PressTarget::Glow::No, [this, &basket] {
    // item_ starts at 0, so the first press takes out item 1; the frames of `obj` count from 1 in
    // the same way.
    basket.takeOut(++item_);
    carryTo(showItem(), level_.child("objjk"), places_.scanner, [this] { scan(); });
  });
}

void Checkout::scan() {
  level_.host().playSound("peel");
  level_.clip("scan.scan").gotoAndPlay(2);
  // Frame 1 of both clips stands for nothing scanned yet, so item 3 needs frame 4.
  level_.clip("objjk").gotoAndStop(item_ + 1);
  level_.clip("rate").gotoAndStop(item_ + 1);
  level_.after(kPauseMs, [this] { offerScanned(); });
}

void Checkout::offerScanned() {
  Clip& slot = level_.clip("objjk");
  hand_.showAt(places_.scanner);
  press_.arm(slot, PressTarget::Glow::No, [this, &slot] {
    // The slot goes back to its empty frame as the item moves onto the pointer, or the item would
    // be seen twice.
    slot.gotoAndStop(1);
    carryTo(showItem(), level_.child("bucket1"), places_.bag, [this] { bag(); });
  });
}

void Checkout::bag() {
  level_.host().playSound("objectPut");
  // carryTo has hidden `obj` by now, but its position still tells where the fall into the bag
  // begins.
  level_.child<Basket>("bucket1").drop(item_, level_.child("obj").position());
  if (item_ == kItems) return showTotal();
  level_.after(kPauseMs, [this] { offerItem(); });
}

void Checkout::showTotal() {
  level_.tween(level_.child("bucket"), kSlideSeconds, {.x = kOffStageX}, [this] {
    level_.clip("rate").gotoAndStop(kTotalFrame);
    Node& card = level_.child("money1");
    // The scene has already put the card in its place, so that x is kept as the end of the slide
    // before the card is moved off the stage.
    const double placedX = card.x;
    card.x = kOffStageX;
    card.visible = true;
    level_.tween(card, kSlideSeconds, {.x = placedX}, [this] { offerCard(); });
  });
}

void Checkout::offerCard() {
  Node& card = level_.child("money1");
  hand_.showAt(places_.card);
  press_.arm(card, PressTarget::Glow::No,
             [this, &card] { carryTo(card, level_.child("scan"), places_.till, [this] { pay(); }); });
}

void Checkout::pay() {
  level_.host().playSound("peel");
  level_.clip("scan.card").gotoAndPlay(2);
  level_.after(kPayingMs, [this] {
    level_.clip("scan.bill").gotoAndPlay(2);
    level_.child("stop_mc").visible = true;
    level_.finishAfter(kReceiptMs);
  });
}

Clip& Checkout::showItem() {
  Clip& item = level_.clip("obj");
  item.gotoAndStop(item_);
  return item;
}

void Checkout::carryTo(Node& node, Node& target, Point handAt, Action dropped) {
  hand_.showAt(handAt);
  carry_.take(node);
  carry_.onRelease([this, &node, &target, dropped = std::move(dropped)] {
    // A release elsewhere returns before letGo, so the node stays on the pointer and the next
    // release is tested again.
    if (!node.overlaps(target)) return;
    carry_.letGo();
    node.visible = false;
    hand_.hide();
    dropped();
  });
}

}  // namespace saporia
