// Notices that the network has come back after it was lost. It then reloads the adverts and tells the cross-promotion
// client: at once, or at the next activation if the application is in the background.
#pragma once

#include "ads/ad_mob.h"

namespace saporia {

class NetworkInfoState {
 public:
  NetworkInfoState(const AdvertSetup& setup, AdMobAsV3& adMob, Action hndNewWork);

 private:
  void changed(bool reachable);
  void reload();

  AdMobAsV3& adMob_;
  Action hndNewWork_;
  Scope watching_;
  Scope awaitingActivation_;
  std::optional<bool> recorded_;  // none before the first report
};

}  // namespace saporia
