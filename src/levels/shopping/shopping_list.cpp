/*
 * Builds a paged paper list, fades it in and pops its entries up one by one. The clip's own frame
 * is the page; the same slots serve each page, and an entry's frame is the number of the group it
 * shows. showIn and turnPage both lead to popEntries, which chains pop from slot to slot and
 * reports through the two stored actions, so showIn has to come first for those to be set.
 */
#include "levels/shopping/shopping_list.h"

#include "art/compose.h"
#include "levels/shopping/basket.h"

namespace saporia {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kPauseBeforePopsMs = 200;
constexpr double kPopSeconds = 0.3;
constexpr double kBoughtFaceAlpha = 0.58;

}  // namespace

// The page count rounds up: 9 groups at 4 a page give (9 - 1) / 4 + 1 = 3 pages.
ShoppingList::ShoppingList(Stage& stage, const Pantry& pantry, const Stock& stock, const Value& look)
    : Clip(stage, "panel", (stock.groupCount() - 1) / look["entries"].integer() + 1),
      groupCount_(stock.groupCount()),
      pageLength_(look["entries"].integer()) {
  setDrawing(pantry.draw(look["paper"]));
  moveTo(look["at"].point());
  alpha = 0;
  const std::vector<double> row = anchorOf(drawing(), "entries");
  if (row.size() != 4) look["paper"].fail("a list's paper needs an `entries` anchor");
  const double size = row[3];

  for (int slot = 1; slot <= pageLength_; ++slot) {
    Clip& entry = make<Clip>("panel" + std::to_string(slot), groupCount_);
    entry.moveTo({row[0] + (slot - 1) * row[2], row[1]});
    Node& tick = entry.make("ti");
    tick.setDrawing(fitted(pantry.draw("list-tick"), size * 0.7, size * 0.7));
    tick.moveTo(Point{size, size} * 0.2);
    entry.addView([&pantry, groups = stock.wanted, size](Clip& self, int group) {
      if (Node* old = self.find("it")) old->remove();
      Node& face = self.make("it");
      face.setDrawing(goodsPicture(pantry, *groups[group - 1].ingredient, size));
      face.setDepth(0);
    });
  }
  clearEntries();
}

void ShoppingList::showIn(Action popping, Action popped) {
  popping_ = std::move(popping);
  popped_ = std::move(popped);
  tween(*this, kFadeSeconds, {.alpha = 1}, [this] { popEntries(); });
}

void ShoppingList::turnPage() {
  // The page must turn first, because clearEntries and entriesOnPage work from the current frame.
  nextFrame();
  clearEntries();
  popEntries();
}

void ShoppingList::tick(int group) {
  // Turns a group into its slot on the page: with 4 a page, group 6 is in slot 5 % 4 + 1 = 2.
  const Clip& bought = entry((group - 1) % pageLength_ + 1);
  bought.child("it").alpha = kBoughtFaceAlpha;
  bought.child("ti").alpha = 1;
}

void ShoppingList::clearEntries() {
  for (int slot = 1; slot <= pageLength_; ++slot) {
    Clip& fresh = entry(slot);
    fresh.present = slot <= entriesOnPage();
    if (!fresh.present) continue;
    fresh.child("ti").alpha = 0;
    fresh.setScale(0);
    // On page 2 with 4 a page, slot 3 shows group 1 * 4 + 3 = 7.
    fresh.gotoAndStop((frame() - 1) * pageLength_ + slot);
  }
}

void ShoppingList::popEntries() {
  after(kPauseBeforePopsMs, [this] { pop(1); });
}

void ShoppingList::pop(int slot) {
  const bool last = slot == entriesOnPage();
  if (last && popping_) popping_();
  tween(
      entry(slot), kPopSeconds, {.scaleX = 1, .scaleY = 1}, last ? popped_ : [this, slot] { pop(slot + 1); });
}

}  // namespace saporia
