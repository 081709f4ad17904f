// What a computer has in place of an advert network. An advert is the card "advert", with the button "close"; a
// rewarded one fills the bar "progress" for three seconds and then grants its reward. Adverts load whatever the state
// of the network. Tests may set the public members.
#pragma once

#include "platform/advert_network.h"
#include "stage/node.h"

namespace saporia {

class AdvertStandIn : public FullScreenAdvert {
 public:
  explicit AdvertStandIn(bool rewards) : rewards_(rewards) {}

  bool loadFails = false;
  bool showFails = false;
  std::vector<AdvertRequest> requests;

  void unload() { loaded_ = false; }

  bool load(const Scope& owner, const AdvertRequest& request) override;
  bool isLoaded() const override { return loaded_; }
  void show(const Scope& owner) override;

 private:
  void putUpCard(const Scope& owner);
  void earnReward(Node& card);

  bool rewards_;
  bool loaded_ = false;
};

// Notes what it is asked to do.
class BannerStandIn : public BannerView {
 public:
  std::string unitId;
  bool visible = false;
  bool destroyed = false;

  bool setVisible(bool shown) override;
  void destroy() override { destroyed = true, visible = false; }
};

class AdvertNetworkStandIn : public AdvertNetwork {
 public:
  explicit AdvertNetworkStandIn(bool hasInterstitials) : hasInterstitials_(hasInterstitials) {}

  AdvertStandIn interstitials{false};
  AdvertStandIn rewardedAdverts{true};
  BannerStandIn banners;

  void initialise(const Scope& owner, Action initialised) override;
  FullScreenAdvert* interstitial() override { return hasInterstitials_ ? &interstitials : nullptr; }
  FullScreenAdvert* rewardedAdvert() override { return &rewardedAdverts; }
  BannerView* bannerView(const std::string& unitId) override;

 private:
  bool hasInterstitials_;
};

}  // namespace saporia
