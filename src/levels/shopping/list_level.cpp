/*
 * Runs the shop with a paper list. The basket and the list come in together, and the shelf is
 * armed once the list is shown. After each purchase counted decides whether to end the shopping,
 * turn the page or just go on; a derived style can replace the ending through listDone.
 */
#include "levels/shopping/list_level.h"

namespace saporia {
namespace {

constexpr double kStartDelayMs = 10;
constexpr double kSlideSeconds = 0.5;
constexpr double kPageTurnDelayMs = 2000;
constexpr double kEndDelayMs = 800;

constexpr Point kBasketOnStage{900, 700};
constexpr Point kBasketEntry{600, 0};  // from its place

}  // namespace

ListLevel::ListLevel(const LevelSetup& setup, Value::Names keys)
    : ShoppingLevel(setup, "grocer", keys),
      marks_(setup.file["marks"].choice({"on-item", "under-finger"}, Marks::OnItem)) {
  if (setup.file["first"].choice({"on-arrival", "at-tap"}, Counted::OnArrival) == Counted::OnArrival) {
    // The first thing lands at {50, -80} instead of {0, -80} from the basket's origin.
    flights.firstTarget.x += 50;
    flights.firstCountsOnArrival = true;
  }
  const Point place = setup.file["basket"].point();
  addShelf(place, kBasketOnStage);
  addList();
  // The marks must hang in the node that showMark plays them in, since playMark finds them there
  // by name and places them in its coordinates.
  addMarks(marks_ == Marks::OnItem ? static_cast<Node&>(shelf()) : *this);
  Basket& basket = shelf().basket();
  basket.moveTo(place + kBasketEntry);
  basket.alpha = 0;
  after(kStartDelayMs, [this, &basket, place] {
    basket.alpha = 1;
    tween(basket, kSlideSeconds, {.x = place.x, .y = place.y});
    list().showIn({}, [this] { armShelf(); });
  });
}

void ListLevel::counted(int count) {
  // The end is tested before the page, so filling the last page ends the shopping instead of
  // turning it.
  if (count == stock().groupCount()) return listDone();
  if (!list().endsPage(count)) return;
  block();
  after(kPageTurnDelayMs, [this] { list().turnPage(); });
}

void ListLevel::listDone() {
  block();
  finishAfter(kEndDelayMs);
}

void ListLevel::showMark(bool right) {
  if (marks_ == Marks::OnItem) return ShoppingLevel::showMark(right);
  playMark(*this, right, toLocal(stage().pointer().position()));
}

}  // namespace saporia
