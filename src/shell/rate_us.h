// Where the game asks to be rated: the rate-us buttons, and the prompt that may come up on the start page. Without a
// rating prompt a button is always shown, and does nothing.
#pragma once

#include "shell/adverts.h"

namespace saporia {

class RateUs {
 public:
  RateUs(Adverts& adverts, Clip& startPageButton);

  // Makes a `RateUsBtn` of the clip.
  void arm(Clip& button) const;
  void visitStartPage();

 private:
  Adverts& adverts_;
  Clip& startPageButton_;
  int countPlay_ = 0;  // visits of the start page
};

}  // namespace saporia
