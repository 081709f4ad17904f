// What hides the game around an interstitial: the overlay `Loading`, whose bar fills for three seconds, and the black
// cover beneath the advert. They leave one after the other, while the next screen is built behind them.
#pragma once

#include "ads/advert_setup.h"

namespace saporia {

class WaitingOverlay {
 public:
  explicit WaitingOverlay(const AdvertSetup& setup) : setup_(setup), counting_(setup.stage) {}

  // Calls `full` when the bar is. The bar stands still while `paused`, which must outlive the overlay, is set.
  void open(const bool& paused, Action full);
  void blackOut();
  // Fades the overlay a little later, and then the cover.
  void fadeAway();
  // Takes the overlay away at once, and fades the cover a little later.
  void closeMcLoading();

 private:
  const AdvertSetup& setup_;
  Scope counting_;
  Ref<> overlay_;
  Ref<> blackCover_;
};

}  // namespace saporia
