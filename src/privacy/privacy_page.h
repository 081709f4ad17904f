// The privacy page as it is shown: a sheet over the whole stage whose text scrolls by dragging, with a close button.
// Only the paragraphs in view are drawn, so the text may be of any length.
#pragma once

#include "content/prop_library.h"
#include "stage/node.h"

namespace saporia {

class PrivacyPage : public Node {
 public:
  PrivacyPage(Stage& stage, const PropLibrary& props);

  // Without a text, the page asks the player to connect.
  void showText(const std::optional<std::string>& html);

 private:
  // Returns its height.
  double layOut(const std::string& html);
  void press(PointerEvent& event);
  void drag();
  void scrollTo(double y);

  Node& txt_;
  Node& btnScroll_;
  Node& btnClose_;
  Drawing whole_;  // every paragraph, in the coordinates of `txt_`
  double scrollEnd_ = 0;
  std::optional<double> draggedAt_;  // the pointer's y
};

}  // namespace saporia
