// The facade of the cross-promotion client (docs/crosspromo.md). Once the preloader has initialised it, it
// authenticates, again at every change of network, and hands the service's lists to the house banner, the more-games
// screen and the house interstitial. Until then it shows and sends nothing.
#pragma once

#include "crosspromo/extension.h"
#include "crosspromo/house_banner.h"
#include "crosspromo/interstitial_ads.h"
#include "crosspromo/more_games.h"
#include "levels/assets.h"
#include "startup/boot_up.h"

namespace saporia {

class KelVora : public CrossPromotion {
 public:
  KelVora(Stage& stage, Platform& platform, const Assets& assets, BootUp& bootUp);

  void init(ShellServices& shell) override;
  void initByEvent() override;
  // Authenticates again, unless that was last asked for within six seconds.
  void hndNewWork();

  void showMoreGamesApp() override;
  void showInterstitialAds() override;
  void show(Node& holder, const BannerLayout& layout) override;
  void makeKelvora(Clip& place) override;

 private:
  // What exists from initialisation on.
  struct Parts {
    Parts(const PromoSetup& setup, const StorageInstalledGames& installedGames, std::string age,
          const bool& deactivated)
        : service(setup, installedGames, std::move(age)),
          interstitialAds(setup, service),
          moreGames(setup, service),
          banner(setup, service, deactivated) {}

    PromoService service;
    InterstitialAds interstitialAds;
    MoreGames moreGames;
    HouseBanner banner;
  };
  enum class Gate { Open, Asked, Answered };

  StorageInstalledGames& storageInstalledGames();
  void initExtension();
  // Logs whether the native extension knows the device.
  void noteDevice();
  void authenticated(Field answer);
  void keyDown(KeyEvent& event);
  void hide();

  BootUp& bootUp_;
  Localization loc_;
  PromoSetup setup_;
  Scope scope_;
  Scope watchingPlace_;
  SingleInstance<AppGroup> appGroup_;
  Kelvora extension_;
  Gate getAuthLoaded_ = Gate::Open;
  bool appDeactivatedNow_ = false;
  std::optional<StorageInstalledGames> storageInstalledGames_;
  std::optional<Parts> parts_;
};

}  // namespace saporia
