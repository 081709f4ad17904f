#include "shell/advert_break.h"

namespace saporia {

void AdvertBreak::take(const Action& then) {
  if (!adverts_.isSupported()) return then();
  sound_.activateSound(false);
  state_.preloaderActive = true;
  for (Signal<>* answer : {&adverts_.screenDismissed, &adverts_.failedLoad}) {
    answer->connect(waiting_, "goOn", [this, then](Event&) {
      waiting_.clear();
      state_.preloaderActive = false;
      if (!state_.resumeOn) sound_.activateSound(true);  // else the tap on the resume dialog brings the music back
      then();
    });
  }
  adverts_.showInterstitialAd();
}

}  // namespace saporia
