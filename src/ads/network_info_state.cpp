/*
 * Compares each report of the network with the one before and reloads on a change from lost to
 * reachable. The wait for an activation has a scope of its own, so `reload` can end it without
 * ending the watch.
 */
#include "ads/network_info_state.h"

#include <utility>

namespace saporia {
namespace {

constexpr const char* kTag = "NetworkInfoState";

}  // namespace

NetworkInfoState::NetworkInfoState(const AdvertSetup& setup, AdMobAsV3& adMob, Action hndNewWork)
    : adMob_(adMob), hndNewWork_(std::move(hndNewWork)), watching_(setup.stage), awaitingActivation_(setup.stage) {
  if (Reachability* network = setup.platform.reachability) {
    network->watch(watching_, [this, network] { changed(network->reachable()); });
  }
}

void NetworkInfoState::changed(bool reachable) {
  Log& log = watching_.stage().log();
  const std::optional<bool> before = std::exchange(recorded_, reachable);
  if (!before) return log.info(kTag, "network null");
  // The reports false, true lead to a reload; true, true do not, and neither does a first report
  // of true.
  if (*before || !reachable) return;

  log.info(kTag, "connection is back on");
  if (!adMob_.deactivateMode()) return reload();
  adMob_.activateOn.connect(awaitingActivation_, "reload", [this](Event&) { reload(); });
}

void NetworkInfoState::reload() {
  awaitingActivation_.clear();
  watching_.stage().log().info(kTag, "reload admob now");
  adMob_.loadInterstitialAd();
  adMob_.rewardVideoLoadNewOne();
  hndNewWork_();
}

}  // namespace saporia
