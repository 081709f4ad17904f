// The one wrapper around the advert network. It starts the network once consent is settled, keeps an interstitial and
// a rewarded advert loaded, and answers every request with exactly one of the signals of `Adverts`. No banner is ever
// loaded, so the banner calls change nothing that the player sees.
#pragma once

#include "ads/request_settings.h"
#include "ads/waiting_overlay.h"
#include "shell/adverts.h"

namespace saporia {

class AdMobAsV3 {
 public:
  AdMobAsV3(const AdvertSetup& setup, Adverts& callers);

  bool isSupported() const { return network_ != nullptr; }

  void showInterstitialAd();
  // Loads one for a later request, unless one is ready.
  void loadInterstitialAd();

  void showRewardAd();
  bool didReceiveReward() const { return rewarded_; }
  void rewardVideoLoadNewOne();

  // Neither fails outwardly.
  void setVisibility(bool visibility);
  void destroyAd();
  Signal<> destroyBanner;  // the banner view is gone

  // Whether the application is in the background.
  bool deactivateMode() const { return deactivateMode_; }
  Signal<> activateOn;  // after the wrapper has noted an activation

 private:
  void initialise();
  void createInterstitial();
  void createRewarded();
  void listen(Signal<>& report, Action action) const;

  bool load(FullScreenAdvert& advert, const std::string& unitId);
  bool isInterstitialReady() const { return showAds_ && interstitial_ && interstitial_->isLoaded(); }
  bool activeForMoreThan(int milliseconds) const;
  void barFilled();
  void fail(std::string_view why);
  void log(std::string_view message) const { setup_.stage.log().info("AdMob", message); }

  const AdvertSetup& setup_;
  Adverts& callers_;
  AdvertNetwork* network_;
  Scope scope_;
  RequestSettings requestSettings_;
  WaitingOverlay overlay_;
  std::string bannerUnitId_, interstitialUnitId_, rewardedUnitId_;

  // Both are null until the network is initialised.
  FullScreenAdvert* interstitial_ = nullptr;
  FullScreenAdvert* rewardedVideoAd_ = nullptr;
  BannerView* adView_ = nullptr;  // kept when it is destroyed

  int interstialShowedUp_ = 0;  // interstitials asked to show in this run
  bool showAds_ = true;
  bool deactivateMode_ = false;
  bool rewarded_ = false;
  double lastActivation_ = 0;
};

}  // namespace saporia
