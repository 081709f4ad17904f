// The paper list, `panel`, whose frame is its page. Its entries `panel1` and up each show one wanted group: the face
// `it`, which is new on each of the entry's frames, and the tick `ti`. The paper's `entries` anchor says where they
// are.
#pragma once

#include "levels/shopping/stock.h"
#include "stage/clip.h"

namespace saporia {

class ShoppingList : public Clip {
 public:
  // It starts out of sight, on page 1. `look` has the `paper`, its place `at`, and the number of `entries` a page.
  ShoppingList(Stage& stage, const Pantry& pantry, const Stock& stock, const Value& look);

  // Fades in and pops the entries, one after another. `popping` is told when the last begins, `popped` when it ends.
  void showIn(Action popping, Action popped);
  // Shows the next page and pops its entries in the same way.
  void turnPage();

  bool lists(int group) const { return (group - 1) / pageLength_ + 1 == frame(); }
  bool endsPage(int count) const { return count % pageLength_ == 0; }
  void tick(int group);

 private:
  Clip& entry(int slot) const { return clip("panel" + std::to_string(slot)); }
  int entriesOnPage() const { return std::min(pageLength_, groupCount_ - (frame() - 1) * pageLength_); }
  void clearEntries();
  void popEntries();
  void pop(int slot);

  int groupCount_;
  int pageLength_;
  Action popping_;
  Action popped_;
};

}  // namespace saporia
