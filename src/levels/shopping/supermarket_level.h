// Shopping in a supermarket: the whole list on one page, two aisles that a pair of arrows pans between, and marks that
// fly in over the scene. With everything bought, the next button leads to the checkout.
#pragma once

#include "levels/shopping/checkout.h"
#include "levels/shopping/shopping_level.h"

namespace saporia {

class SupermarketLevel : public ShoppingLevel {
 public:
  explicit SupermarketLevel(const LevelSetup& setup);

 private:
  // Where an arrow takes the shelf, and the basket within it.
  struct Pan {
    explicit Pan(const Value& pan);
    double shelfX;
    double basketX;
  };

  void addArrow(const std::string& name, const std::string& prefab, const std::string& opposite, Pan pan);
  void armWithGlow();
  void counted(int count) override;
  void showMark(bool right) override;

  Checkout::Places checkoutPlaces_;
  std::optional<Checkout> checkout_;
};

}  // namespace saporia
