// The advert network. Every report comes on a later tick than the call that leads to it.
#pragma once

#include <string>
#include <vector>

#include "stage/signal.h"

namespace saporia {

// What a load may bring.
struct AdvertRequest {
  enum class Rating { Unspecified, G, PG, T, MA };

  std::string unitId;
  Rating maxContentRating = Rating::T;
  bool underAgeOfConsent = false;
  bool childDirected = false;
  bool nonPersonalised = false;
  std::vector<std::string> testDeviceIds;
};

// The place for one interstitial or one rewarded advert at a time.
class FullScreenAdvert {
 public:
  virtual ~FullScreenAdvert() = default;

  // Whether the load could be started. One that fails later is not reported.
  virtual bool load(const Scope& owner, const AdvertRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Uses up the loaded advert. It lies above all that the game draws.
  virtual void show(const Scope& owner) = 0;

  Signal<> loaded;
  Signal<> failedToShow;
  Signal<> shown;
  Signal<> rewarded;  // before `dismissed`
  Signal<> dismissed;
};

// The place for a banner advert, of the width of the screen. The game loads none into it, so it never shows anything.
class BannerView {
 public:
  virtual ~BannerView() = default;

  // False if it cannot, as once it is destroyed.
  virtual bool setVisible(bool visible) = 0;
  virtual void destroy() = 0;
};

class AdvertNetwork {
 public:
  virtual ~AdvertNetwork() = default;

  virtual void initialise(const Scope& owner, Action initialised) = 0;
  // Null for a kind that the network does not support.
  virtual FullScreenAdvert* interstitial() = 0;
  virtual FullScreenAdvert* rewardedAdvert() = 0;
  // A new banner view for the unit; null if the network has none.
  virtual BannerView* bannerView(const std::string& unitId) = 0;
};

}  // namespace saporia
