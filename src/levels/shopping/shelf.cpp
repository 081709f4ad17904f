/*
 * Draws the furniture as one picture and puts a node for each item at the place that ShelfPlan
 * works out. From then on items_ holds each item's node and the state of its shake: shake only
 * adds ticks, and the tick handler set up in the constructor does the moving through jitter. fly
 * takes an item out of that for good and hands its group over to the basket.
 */
#include "levels/shopping/shelf.h"

#include "art/compose.h"
#include "levels/shopping/shelf_plan.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr int kShakeTicks = 10;
constexpr int kWidestShake = 30;
// A few pixels of jitter are easily missed on a full shelf, so the item also rocks, by this much for each tick left.
constexpr double kRockDegrees = 2.4;
constexpr double kFlightSeconds = 1;

constexpr Colour kPriceInk{0xC8382C};

// A shelf tag with the price of the block above it.
Drawing priceTag(const Pantry& pantry, const Value& look, const Block& block) {
  Drawing tag = pantry.draw(look);
  const Point digit = anchorPoint(tag, "price", {});
  const TextStyle style{.size = 17, .colour = kPriceInk, .wrap = false};
  tag.push_back(Mark{Text{std::to_string(priceOf(*block.ingredient)), style, Rect::around(digit, 20, 20)}});
  return tag;
}

// Long goods lean, and so can be drawn larger.
constexpr double kLongAspect = 2;
constexpr double kLeanDegrees = -48;

// The goods, standing on the bottom of a place that is centred on the origin.
Drawing standing(Drawing goods, const Rect& place) {
  const Rect box = boundsOf(goods);
  double height = place.height;
  double sunk = 2;
  if (box.width > box.height * kLongAspect) {
    Drawing leaning;
    // The shadow is left out, as it would turn with the goods.
    append(leaning, withLayers(goods, kAllLayers & ~kShadowLayer), Matrix::placing({}, kLeanDegrees));
    goods = std::move(leaning);
    // The corners of a turned box are empty.
    sunk = height * 0.14;
    // With a place 100 high, sunk is 14 and the height 128, so a leaning picture may reach 14
    // above and 14 below its place.
    height += 2 * sunk;
  }
  // The width grows by the same factor as the height, which keeps the proportions of the place.
  const Drawing sized = fitted(goods, place.width * height / place.height, height);
  Drawing result;
  // Moves the picture so that its bottom edge, not its centre, meets the bottom of the place,
  // lowered by sunk.
  append(result, sized, Matrix::placing({0, place.height / 2 + sunk - boundsOf(sized).bottom()}));
  return result;
}

}  // namespace

Shelf::Shelf(Stage& stage, const Pantry& pantry, const Stock& stock, const Layout& layout) : Clip(stage, "store") {
  const Value& shop = layout.shop;
  Drawing furniture;
  std::vector<Rect> bays;
  for (const Point view : layout.views) {
    // A view is where the shelf stands on the stage to show a bay, so its negative brings the room
    // into the shelf's coordinates: with a view of {400, 300}, a corner at {100, 50} becomes
    // {-300, -250}.
    bays.push_back(Matrix::placing(view * -1).apply(shop["room"].rect()));
    append(furniture, pantry.draw(shop["bay"]), Matrix::placing(bays.back().centre()));
  }
  const ShelfPlan plan(stock.blocks, bays);
  for (const Point board : plan.boards) append(furniture, pantry.draw(shop["board"]), Matrix::placing(board));
  for (const Block& block : stock.blocks) {
    append(furniture, priceTag(pantry, shop["tag"], block), Matrix::placing(plan.tags.at(block.first)));
  }
  setDrawing(std::move(furniture));
  moveTo(layout.views.front());

  for (const Block& block : stock.blocks) {
    // The picture is fitted once for each block and shared by its items, which works because the
    // plan gives every item a place of the same size.
    const Drawing goods = standing(pantry.draw(*block.ingredient, "bought"), plan.places.at(block.first));
    for (int number = block.first; number <= block.last; ++number) {
      const Rect& place = plan.places.at(number);
      Node& node = make(layout.itemPrefix + std::to_string(number));
      node.moveTo(place.centre());
      node.box = Rect::around({}, place.width, place.height);
      node.setDrawing(goods);
      items_[number].node = &node;
    }
  }

  Drawing vessel;
  append(vessel, pantry.draw(shop["basket"]), Matrix::placing(layout.basketOffset));
  make<Basket>("bucket", pantry, std::move(vessel), stock);

  eachTick([this] {
    for (auto& [number, item] : items_) jitter(item);
  });
}

void Shelf::shake(int number) {
  Item& item = items_.at(number);
  item.centre = item.node->position();
  item.ticksToShake += kShakeTicks;
}

void Shelf::jitter(Item& item) {
  if (item.ticksToShake == 0 || item.flying) return;
  // With 10 ticks left the item strays up to 5 each way, and with 30 or more up to 15. The count
  // goes down here, so the lines below see one tick fewer.
  const double reach = std::min(kWidestShake, item.ticksToShake--) / 2.0;
  Random& random = stage().random();
  item.node->moveTo(item.centre + Point{random.between(-reach, reach), random.between(-reach, reach)});
  // The side changes every two ticks: 9 and 8 left lean one way, 7 and 6 the other. The angle
  // shrinks from 21.6 degrees at 9 to 0 at the last tick, so the item ends upright.
  const int side = item.ticksToShake / 2 % 2 == 0 ? 1 : -1;
  item.node->rotation = side * kRockDegrees * std::min(kShakeTicks, item.ticksToShake);
}

void Shelf::fly(int number, int group, Point offset, Action arrived) {
  Item& item = items_.at(number);
  // Stops jitter from moving the node, which now belongs to the tween.
  item.flying = true;
  Node& node = *item.node;
  node.raise();
  node.rotation = 0;
  node.setDrawing(withLayers(node.drawing(), kAllLayers & ~kShadowLayer));
  const Point target = basket().position() + offset;
  tween(node, kFlightSeconds, {.x = target.x, .y = target.y, .ease = Ease::CubicInOut},
        [this, &node, group, target, arrived = std::move(arrived)] {
          node.visible = false;
          // The target is in the shelf's coordinates, and the shelf is the basket's parent, as
          // drop expects. The caller's action comes last, when the basket already has the goods.
          basket().drop(group, target);
          arrived();
        });
}

}  // namespace saporia
