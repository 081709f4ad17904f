/*
 * Builds the nodes that the checkout steps look up by name, and gives those that change as the
 * shopping is scanned a painter that draws by frame number. Each thing is placed from a point in
 * Places plus, for those a hand points at, a fixed offset, so moving a hand point moves its thing
 * along. Checkout then only has to pick frames and show, hide or move the nodes.
 */
#include "levels/shopping/checkout_scene.h"

#include <numeric>

#include "art/compose.h"

namespace saporia {
namespace {

constexpr double kGoodsSize = 116;

// From the hand that points at each.
constexpr Point kBasketOffset{0, 140};
constexpr Point kScannerOffset{0, 104};
constexpr Point kBagOffset{-6, 180};
constexpr Point kCardOffset{0, 80};

Drawing priceDisplay(const Pantry& pantry, const std::vector<int>& prices, int frame) {
  // Frame 1 has nothing scanned and shows 0.00, frame 4 sums three prices, and the total's frame
  // 14 gives min(13, 9) = 9, which is every item. The list of prices must be at least that long.
  const int scanned = std::min(frame - 1, Checkout::kItems);
  const std::string sum = std::to_string(std::accumulate(prices.begin(), prices.begin() + scanned, 0)) + ".00";
  const bool total = frame == kTotalFrame;
  const TextStyle style{.size = 42, .colour = Colour{total ? 0xFFE066U : 0xB8FFD0U}, .align = TextStyle::Align::Right};
  Drawing display{Mark{Text{sum, style, {-60, -24, 150, 50}}}};
  append(display, fitted(pantry.draw(total ? "bank-card" : "hand-basket"), 48, 36), Matrix::placing({-70, 0}));
  return display;
}

// Makes a clip rest at its last frame, or else return to its first and rest there.
void playOnce(Clip& clip, bool restsAtEnd) {
  clip.setScript([rest = restsAtEnd ? clip.frameCount() : 1](Clip& self, int frame) {
    if (frame == rest) self.stop();
  });
}

void addTill(Level& level, Node& parent, const Stock& stock, const Checkout::Places& places) {
  Clip& till = level.scene().addPrefab(parent, "scan", "till");
  // The places are in the coordinates of the till's parent; taking off the till's position turns
  // them into its own.
  till.child("scan").moveTo(places.scanner + kScannerOffset - till.position());
  till.child("card").moveTo(places.reader - till.position());
  playOnce(till.clip("scan"), false);
  playOnce(till.clip("card"), true);
  playOnce(till.clip("bill"), true);

  const Pantry& pantry = level.assets().pantry;
  Clip& rate = parent.make<Clip>("rate", kTotalFrame);
  rate.moveTo(till.position() + anchorPoint(pantry.draw("cash-register"), "display", {}));
  std::vector<int> prices;
  for (const Block& group : stock.wanted) prices.push_back(priceOf(*group.ingredient));
  // The painter runs after this function has returned, so it keeps its own copy of the prices; the
  // pantry is held by reference and must outlive the clip.
  rate.setPainter([&pantry, prices](int frame) { return priceDisplay(pantry, prices, frame); });
}

}  // namespace

void buildCheckoutScene(Level& level, Node& parent, const Stock& stock, const Checkout::Places& places) {
  const Pantry& pantry = level.assets().pantry;
  addTill(level, parent, stock, places);

  Basket& basket = parent.make<Basket>("bucket", pantry, pantry.draw("hand-basket"), stock);
  basket.moveTo(places.basket + kBasketOffset);
  // Item 9 goes in first and lies at the bottom, item 1 on top. Checkout takes them out from 1 up,
  // so the pile shrinks from the top.
  for (int group = Checkout::kItems; group >= 1; --group) basket.put(group);
  parent.make<Basket>("bucket1", pantry, pantry.draw("grocery-bag"), stock).moveTo(places.bag + kBagOffset);
  level.scene().addPrefab(parent, "money1", "payment-card").moveTo(places.card + kCardOffset);

  const auto goods = [&pantry, groups = stock.wanted](int group) {
    return goodsPicture(pantry, *groups[group - 1].ingredient, kGoodsSize);
  };
  // One frame more than there are items: frame 1 is empty, and frame k + 1 shows item k.
  Clip& slot = parent.make<Clip>("objjk", Checkout::kItems + 1);
  slot.moveTo(places.scanner + kScannerOffset - Point{0, 30});
  // The slot is a target to drop on even while its frame draws nothing, so its size is given here.
  slot.box = Rect::around({}, 200, 140);
  slot.setPainter([goods](int frame) { return frame == 1 ? Drawing{} : goods(frame - 1); });

  Clip& carried = parent.make<Clip>("obj", Checkout::kItems);
  carried.visible = false;
  carried.box = Rect::around({}, kGoodsSize, kGoodsSize);
  carried.setPainter(goods);
}

}  // namespace saporia
