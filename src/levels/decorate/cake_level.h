// The cake design, which ends recipes 1 to 19. Its choice panel opens on the left or on the right, and the side
// brings with it the number of bites and the look of the finish.
#pragma once

#include "levels/decorate/cake_menu.h"
#include "levels/decorate/decorate_level.h"
#include "levels/decorate/finale.h"
#include "levels/decorate/servings.h"

namespace saporia {

class CakeLevel : public DecorateLevel {
 public:
  explicit CakeLevel(const LevelSetup& setup);

 private:
  struct Layout;

  CakeLevel(const LevelSetup& setup, const Layout& layout);

  static const Layout& layoutOf(const Value& file);
  static Design designOf(const Value& file, const Layout& layout);

  void offerDone() override;
  Node* nextButton() const override { return menu_->nextButton(); }
  void done();
  void finish();
  void restoreDish();

  const Layout& layout_;
  double doneY_;
  bool slowFinishButton_;
  std::vector<std::pair<Node*, double>> movesOnDone_;  // to an x
  std::vector<std::pair<Node*, double>> movesAtEnd_;
  Bites bites_;
  // Made once the controls are in the scene.
  std::optional<CakeMenu> menu_;
  std::optional<Servings> servings_;
  std::optional<Finale> finale_;
  PressTarget doneButton_{*this};
  bool doneVar_ = false;  // the done button has been offered
};

}  // namespace saporia
