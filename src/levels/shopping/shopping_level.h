// What every style of shopping shares: a shop with a shelf, the rule that tells a right tap from a wrong one, the
// flight to the basket and the count. A style says how the player learns what is wanted, and what each count leads to.
#pragma once

#include <set>

#include "levels/press_target.h"
#include "levels/shopping/shelf.h"
#include "levels/shopping/shopping_list.h"

namespace saporia {

class ShoppingLevel : public Level {
 protected:
  // Where items fly to, from the basket's origin, and whether group 1 counts only when it gets there.
  struct Flights {
    Point target{0, -80};
    Point firstTarget{0, -80};
    bool firstCountsOnArrival = false;
  };

  // `shop` names an entry of assets/shops.yaml; `keys` are those that the style adds to the level file.
  ShoppingLevel(const LevelSetup& setup, const std::string& shop, Value::Names keys);

  const Value& shop() const { return shop_; }
  const Stock& stock() const { return stock_; }
  // Only until the shop is left.
  Shelf& shelf() const { return child<Shelf>("store"); }
  ShoppingList& list() const { return child<ShoppingList>("panel"); }
  bool bought(int group) const { return bought_.contains(group); }

  void addBackdrop(Drawing picture);
  // Puts up the shelf so that a basket at `basketPlace`, in the shelf's coordinates, stands at `onStage`.
  void addShelf(Point basketPlace, Point onStage);
  void addShelf(Shelf::Layout layout);
  void addList();
  // A right and a wrong mark, `yes_mc` and `wrong_mc`, that show where they are put.
  void addMarks(Node& parent);

  // Hides the blocker, and lets every item take presses.
  void armShelf();
  void block() { child("stop_mc").visible = true; }
  // Adds a hidden `nextbt`, and shows it for one press.
  void addNextButton(Point at);
  void offerNext(Action pressed);
  // Takes everything away but the blocker, with whatever is still under way.
  void leaveShop();

  // Another group has been counted.
  virtual void counted(int count) = 0;
  // Plays one of the shelf's marks at the item that was pressed last.
  virtual void showMark(bool right);
  static void playMark(Node& parent, bool right, Point at);

  Flights flights;

 private:
  ShoppingLevel(const LevelSetup& setup, const Value& shops, const std::string& shop);

  void pressed(int item);
  void buy(int group, int item);
  void count();

  Value shop_;
  Stock stock_;
  Ref<ShoppingList> list_;
  PressTarget next_{*this};
  std::set<int> bought_;
  int count_ = 0;
  Point tapPoint_;
};

}  // namespace saporia
