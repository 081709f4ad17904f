// The corner menu, `BtnConfig`: a tray with the privacy button and the consent-settings button, in the corner of the
// stage whose quarter holds its host. When it first stands on the stage it takes the two buttons into its slots, and
// shows the tray for both only if the consent-settings button is shown at that moment. It removes itself once its host
// shows another frame, and the buttons go back to the popups until the next menu.
#pragma once

#include "privacy/privacy_policy.h"
#include "stage/clip.h"

namespace saporia {

class BtnConfig : public Clip {
 public:
  // Its `menu` has two frames a corner, 2c - 1 with the privacy button alone and 2c with both; c is 1 for top left,
  // 2 top right, 3 bottom right and 4 bottom left.
  static constexpr int kCorners = 4;

  BtnConfig(Stage& stage, PrivacyPolicy& privacy, const PropLibrary& props);

  // The corner for a point on the stage; a point on a half line, or off the stage, gives the first.
  static int cornerOf(Point onStage);

 private:
  void setUp();
  void place(int corner);
  void takeButton(const std::string& slot, ScriptObject& button);

  PrivacyPolicy& privacy_;
  Clip& menu_;
  Node& btnConfig_;  // the toggle: never shown, it sets the margin from the edges
  Ref<Node> host_;
  int hostFrame_ = 0;
};

}  // namespace saporia
