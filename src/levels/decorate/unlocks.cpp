/*
 * Reads locks from the level's table and lifts them for a whole category once an advert has
 * granted its reward.
 */
#include "levels/decorate/unlocks.h"

namespace saporia {

bool Unlocks::locked(int category, int choice) const {
  // Both numbers count from 1, and `at` throws for one outside the table.
  return adArray_.at(category - 1).at(choice - 1) == '1' &&
         !level_.host().finale().unlocked(level_.recipe().number, category);
}

void Unlocks::request(int category, const Action& rewarded) {
  FinaleServices& services = level_.host().finale();
  RewardedAdverts& adverts = services.adMob();
  if (!adverts.isSupported()) return;

  const auto ended = [this, &services, category, rewarded](Event&) {
    // Both signals lead here, so the first to come drops both connections and the request is
    // answered once.
    waiting_.clear();
    services.setPreloaderActive(false);
    services.activateSound(true);
    if (!services.adMob().didReceiveReward()) return;
    services.unlock(level_.recipe().number, category);
    rewarded();
  };
  services.activateSound(false);
  services.setPreloaderActive(true);
  // Connections left by an earlier request would otherwise answer this advert too.
  waiting_.clear();
  adverts.failedLoad.connect(waiting_, "rewardCallBack", ended);
  adverts.rewardedClosed.connect(waiting_, "rewardCallBack", ended);
  adverts.showRewardAd();  // last, because it may fail before it returns
}

}  // namespace saporia
