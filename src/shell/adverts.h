// Adverts and the device services that come with them (rating, reachability, push), as the shell sees them.
#pragma once

#include "levels/host_services.h"
#include "shell/shell_services.h"

namespace saporia {

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;

  virtual bool areRatingConditionsMet() const = 0;
  virtual bool didRateCurrentVersion() const = 0;
  virtual bool isRatingControllerLimitReached() const = 0;
  // Counts one significant event towards the conditions.
  virtual void incrementEventCounter() = 0;
  virtual void showRatingDialog() = 0;

  Signal<> didRate;
  Signal<> reviewLimitReached;
};

class Adverts : public RewardedAdverts {
 public:
  // Called once, as the root is built, after start-up's `init`.
  virtual void init(ShellServices& shell) = 0;

  // Always answered by `screenDismissed` or `failedLoad`, perhaps before the call returns.
  virtual void showInterstitialAd() = 0;
  // None where adverts are not supported.
  virtual RatingPrompt* rateBox() = 0;

  // False also where the device cannot tell.
  virtual bool networkUnreachable() const = 0;
  virtual void showNoNetworkDialog() = 0;
  // Sets push notifications up and asks for their authorisation. Called once, after consent.
  virtual void startPushNotifications() = 0;

  Signal<> screenDismissed;  // an interstitial was closed
};

}  // namespace saporia
