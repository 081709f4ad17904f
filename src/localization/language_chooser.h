// The language chooser: a face with the current flag and name, and above it a grid of all languages that fades in
// while the pointer is over either. Its origin is the face's top left corner.
#pragma once

#include "content/prop_library.h"
#include "localization/localization.h"

namespace saporia {

class McComboBox : public Node {
 public:
  // It comes scaled up for fingers. At this position it stands in the stage's bottom left corner and opens on stage.
  static constexpr Point kHome{20, 692};

  McComboBox(Stage& stage, std::string name, Localization& localization, const PropLibrary& props);

 private:
  void addLang(const LocLanguage& language, int index);
  void redrawChosenLang();
  void showFlag(Node& flag, const LocLanguage& language, double height) const;
  void fade();

  Localization& loc_;
  const PropLibrary& props_;
  Node& selectPopUp_;
  Node& flag_;
  TextField& txt_;
  bool selectPopUpShow_ = false;
};

}  // namespace saporia
