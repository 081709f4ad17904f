/*
 * Ties buttons to the rating prompt: each armed button opens it on a click and hides itself once
 * the player has rated or the limit is reached.
 */
#include "shell/rate_us.h"

namespace saporia {

RateUs::RateUs(Adverts& adverts, Clip& startPageButton) : adverts_(adverts), startPageButton_(startPageButton) {}

void RateUs::arm(Clip& button) const {
  RatingPrompt* rateBox = adverts_.rateBox();
  button.handCursor = true;
  button.visible = !rateBox || !(rateBox->didRateCurrentVersion() || rateBox->isRatingControllerLimitReached());
  button.on(Pointer::Click, button, "displayRating", [rateBox](PointerEvent&) {
    if (rateBox) rateBox->showRatingDialog();
  });
  if (!rateBox) return;
  for (Signal<>* signal : {&rateBox->didRate, &rateBox->reviewLimitReached}) {
    signal->connect(button, "hide", [&button](Event&) { button.visible = false; });
  }
}

void RateUs::visitStartPage() {
  arm(startPageButton_);
  RatingPrompt* rateBox = adverts_.rateBox();
  if (!rateBox) return;
  // May come up on the first visit too, as it does not depend on `countPlay_`.
  if (rateBox->areRatingConditionsMet() && !rateBox->didRateCurrentVersion()) rateBox->showRatingDialog();
  rateBox->incrementEventCounter();
  // Overrides what `arm` decided: the button is hidden on visit 1 and can appear from visit 2 on.
  startPageButton_.visible = ++countPlay_ > 1 && !rateBox->didRateCurrentVersion();
}

}  // namespace saporia
