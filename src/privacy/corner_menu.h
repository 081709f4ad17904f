// The privacy button and the consent-settings button, in the corner of the stage that is nearest to their host. It
// shows them as the popup script has set them up, and lasts as long as its host.
#pragma once

#include "privacy/privacy_policy.h"

namespace saporia {

class BtnConfig : public Node {
 public:
  BtnConfig(Stage& stage, const Node& host, PrivacyPolicy& privacy, const PropLibrary& props);

 private:
  void addButton(std::string name, Point slot, Mark picture, const Node& model, Action pressed);
};

}  // namespace saporia
