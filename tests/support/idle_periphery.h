// The periphery of a game that has none: start-up is complete on the first tick, adverts are not supported, and
// nothing is promoted.
#pragma once

#include "shell/adverts.h"
#include "shell/cross_promotion.h"
#include "shell/start_up.h"

namespace saporia {

// Finishes start-up without asking the player anything.
class InstantStartUp : public StartUp {
 public:
  void init(ShellServices& shell) override {
    // Put off until after init() returns, so a listener connected later in the same set-up can
    // still hear the signal. The shell is held by reference and must outlive the wait.
    shell.root().after(0, [this, &shell] {
      shell.barContent().gotoAndStop(1);
      consentAcquire.emit();
      // Set after the signal, so a listener that asks isInit() while it is being called still gets
      // false.
      done_ = true;
    });
  }
  bool isInit() const override { return done_; }
  void addConfigBtn(Node&) override {}

 private:
  bool done_ = false;
};

class UnsupportedAdverts : public Adverts {
 public:
  void init(ShellServices&) override {}
  bool isSupported() const override { return false; }
  // A request is answered with a failure, so a caller waiting for an outcome is not left hanging.
  void showInterstitialAd() override { failedLoad.emit(); }
  void showRewardAd() override { failedLoad.emit(); }
  bool didReceiveReward() const override { return false; }
  void setVisibility(bool) override {}
  // Null here, so callers must check before using it.
  RatingPrompt* rateBox() override { return nullptr; }
  bool networkUnreachable() const override { return false; }
  void showNoNetworkDialog() override {}
  void startPushNotifications() override {}
};

class IdleCrossPromotion : public CrossPromotion {
 public:
  void init(ShellServices&) override {}
  void initByEvent() override {}
  void showMoreGamesApp() override {}
  void showInterstitialAds() override {}
  void show(Node&, const BannerLayout&) override {}
  void makeKelvora(Clip&) override {}
};

}  // namespace saporia
