// The cake design's category bar `panelMain_mc`, which scrolls between two pages, and its choice panel
// `panelChange_mc`, whose frame is the category that it shows. A lock cover lies over each locked choice.
#pragma once

#include "levels/decorate/category.h"
#include "levels/decorate/unlocks.h"

namespace saporia {

class CakeMenu {
 public:
  static constexpr int kChoiceCount = 8;

  // The panel's x when it is open and after the done button. It is parked where the scene puts it.
  struct Slides {
    double open;
    double away;
  };
  using Pick = std::function<void(int category, int choice)>;

  CakeMenu(Level& level, const Categories& categories, Unlocks& unlocks, Slides slides, const Pick& pick);

  // Bar and panel leave for good.
  void putAway();
  // The first free choice, or the first category while the panel is closed; none while it slides in.
  Node* nextButton() const;

 private:
  void addChoice(int choice, const Pick& pick);
  void scroll(bool up);
  void openCategory(int category);
  void slideIn(int category);
  void close();
  void coverLockedChoices();
  Node& choiceNode(const char* prefix, int choice) const { return panel_.child(prefix + std::to_string(choice)); }

  Level& level_;
  const Categories& categories_;
  Unlocks& unlocks_;
  Clip& bar_;
  Clip& panel_;
  Slides slides_;
  double parkedX_;
  std::vector<Node*> buttons_;
  Scope armed_;
  bool scrolling_ = false;
  bool panelStat_ = false;  // the panel is open or opening
  bool panelCtrl_ = false;  // it is on its way to open, and categories are ignored
};

}  // namespace saporia
