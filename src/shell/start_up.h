// Start-up and consent, as the shell sees them. The preloader counts only once they have finished.
#pragma once

#include "shell/shell_services.h"

namespace saporia {

class StartUp {
 public:
  virtual ~StartUp() = default;

  // Called once, as the root is built. The work begins on the next tick, and ends with the bar shown at frame 1.
  virtual void init(ShellServices& shell) = 0;
  virtual bool isInit() const = 0;
  // Puts the corner menu, with the privacy and consent buttons, into `host`.
  virtual void addConfigBtn(Node& host) = 0;

  Signal<> consentAcquire;  // sent once, just before `isInit` turns true
};

}  // namespace saporia
