// All that start-up, adverts and cross-promotion may ask of the shell.
#pragma once

#include "stage/clip.h"

namespace saporia {

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // The game's root. A child added to it lies above the curtain, and below the advert overlay and the dialogs.
  virtual Clip& root() = 0;
  // The preloader bar: frame 1 counts, frame 2 waits for start-up.
  virtual Clip& barContent() = 0;
  // The busy flag: while it is set, going to the background puts up no resume dialog.
  virtual void setPreloaderActive(bool busy) = 0;
};

}  // namespace saporia
