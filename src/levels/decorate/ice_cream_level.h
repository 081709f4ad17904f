// The ice-cream design, which ends recipes 20 and 21: ten categories, a topping that stays on the pointer until it
// reaches the scoop, and one serving of three bites that leads straight to the finale. The bar `panel` turns its own
// pages and the choice panel `panel1` closes itself, through their frame events.
#pragma once

#include "levels/decorate/decorate_level.h"
#include "levels/decorate/finale.h"

namespace saporia {

class IceCreamLevel : public DecorateLevel {
 public:
  explicit IceCreamLevel(const LevelSetup& setup);

 private:
  static Design designOf(const Value& file);

  void enter();
  void openCategory(int category);
  void fillPanel();
  void showLocks();
  void pressChoice(int choice);
  void offerDone() override;
  Node* nextButton() const override;
  void done();
  void eat();

  // Its frame is the category that it shows; the last two belong to none.
  Clip& shelf() const { return clip("panel1.panel1"); }
  bool showsCategory() const { return shelf().frame() <= std::ssize(categories()); }

  bool doneComesSideways_;
  double faceY_;
  Bites bites_;
  std::optional<Finale> finale_;  // made once the controls are in the scene, to lie above them
  std::vector<Node*> buttons_;
  std::vector<Clip*> choices_;
  Scope armed_{stage()};
  PressTarget doneButton_{*this};
  int openCategory_ = 0;  // the one pressed last
};

}  // namespace saporia
