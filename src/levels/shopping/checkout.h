// The supermarket's second scene. Each bought thing is carried from the basket to the scanner and on into the bag;
// then the card is carried to the till, the receipt prints and the level ends. A hand shows every step.
#pragma once

#include "levels/carry.h"
#include "levels/hand.h"
#include "levels/press_target.h"
#include "levels/shopping/basket.h"

namespace saporia {

class Checkout {
 public:
  static constexpr int kItems = 9;

  struct Places {
    explicit Places(const Value& checkout);
    // Where the hand stands; the basket, the scanner, the bag and the card are put under it.
    Point basket, scanner, bag, card, till;
    Point reader;  // of the card
  };

  // Builds its scene in the level and offers the first item.
  Checkout(Level& level, const Stock& stock, const Places& places);

 private:
  void offerItem();
  void scan();
  void offerScanned();
  void bag();
  void showTotal();
  void offerCard();
  void pay();

  Clip& showItem();
  // Puts a node on the pointer until it is released over the target, and then hides it and the hand.
  void carryTo(Node& node, Node& target, Point handAt, Action dropped);

  Level& level_;
  Places places_;
  Hand hand_;
  PressTarget press_;
  Carry carry_;
  int item_ = 0;  // the one taken out last
};

}  // namespace saporia
