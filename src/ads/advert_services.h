// The adverts and the device services as one part of the game: it owns the advert wrapper, the network watcher, the
// rating prompt and push notifications, and puts up the no-network dialog.
#pragma once

#include "ads/network_info_state.h"
#include "ads/push_notification.h"
#include "ads/rate_box.h"
#include "levels/assets.h"
#include "shell/labels.h"

namespace saporia {

class AdvertServices : public Adverts {
 public:
  // `networkReturned` runs after the adverts have been reloaded.
  AdvertServices(Platform& platform, const Assets& assets, Labels labels, BootUp& startUp, Action networkReturned);

  void init(ShellServices& shell) override;

  bool isSupported() const override { return adMob_->isSupported(); }
  void showInterstitialAd() override { adMob_->showInterstitialAd(); }
  void showRewardAd() override { adMob_->showRewardAd(); }
  bool didReceiveReward() const override { return adMob_->didReceiveReward(); }
  void setVisibility(bool visible) override { adMob_->setVisibility(visible); }
  AdMobAsV3& adMob() { return *adMob_; }

  RatingPrompt* rateBox() override { return rateBox_ ? &*rateBox_ : nullptr; }
  bool networkUnreachable() const override { return platform_.reachability && !platform_.reachability->reachable(); }
  // Each call puts up a dialog of its own, above any earlier one.
  void showNoNetworkDialog() override;
  void startPushNotifications() override { push_.emplace(*setup_).askAuthorisation(); }

 private:
  Platform& platform_;
  const Assets& assets_;
  Labels labels_;
  BootUp& startUp_;
  Action networkReturned_;

  std::optional<AdvertSetup> setup_;
  std::optional<AdMobAsV3> adMob_;
  std::optional<RateBoxExample> rateBox_;
  std::optional<NetworkInfoState> networkState_;
  std::optional<NPushNotification> push_;
};

}  // namespace saporia
