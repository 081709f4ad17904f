/*
 * Picks the advert units, starts the network and turns its signals into those of `Adverts`. An
 * advert goes round in a circle: it is loaded in advance, shown on request, and its dismissal
 * starts the next load. `showAds_` holds requests back; leaving or deactivating the application
 * clears it, and an activation or a dismissed advert sets it again. An interstitial waits behind
 * the overlay's bar until `barFilled` decides whether it is shown, whereas a rewarded advert is
 * shown or refused at once.
 */
#include "ads/ad_mob.h"

namespace saporia {
namespace {

// Compared with the interstitials asked to show, not with the loads. Once eight have been,
// `loadInterstitialAd` refuses with `failedLoad`.
constexpr int interstialShowedUpMax = 8;
// Milliseconds that must pass after an activation before an advert is shown.
constexpr int ACTIVATE_TIME_DELAY = 7000;
constexpr int ACTIVATE_TIME_DELAY_REWARD = 2000;

// The units that the advert network publishes for testing, which always answer with its sample adverts.
struct TestUnits {
  const char* banner;
  const char* interstitial;
  const char* rewarded;
};
constexpr TestUnits kAndroidTestUnits{"ca-app-pub-3940256099942544/6300978111",
                                      "ca-app-pub-3940256099942544/1033173712",
                                      "ca-app-pub-3940256099942544/5224354917"};
constexpr TestUnits kIosTestUnits{"ca-app-pub-3940256099942544/2934735716", "ca-app-pub-3940256099942544/4411468910",
                                  "ca-app-pub-3940256099942544/1712485313"};

}  // namespace

AdMobAsV3::AdMobAsV3(const AdvertSetup& setup, Adverts& callers)
    : setup_(setup),
      callers_(callers),
      network_(setup.platform.adverts),
      scope_(setup.stage),
      requestSettings_(setup.platform.settings.testDeviceIds),
      overlay_(setup) {
  const Settings& settings = setup.platform.settings;
  const bool apple = setup.platform.system.os == "IOS";
  // Without test adverts the ids stay empty on iOS, and then neither a banner view nor a rewarded
  // advert is created.
  if (settings.testAdverts) {
    const TestUnits& units = apple ? kIosTestUnits : kAndroidTestUnits;
    bannerUnitId_ = units.banner;
    interstitialUnitId_ = units.interstitial;
    rewardedUnitId_ = units.rewarded;
  } else if (!apple) {  // the game has no advert units there
    bannerUnitId_ = settings.bannerUnitId;
    interstitialUnitId_ = settings.interstitialUnitId;
    rewardedUnitId_ = settings.rewardedUnitId;
  }
  if (!isSupported()) {
    log("AdMob is not supported on this platform.");
  } else if (setup.startUp.isInit()) {
    initialise();
  } else {
    listen(setup.startUp.consentAcquire, [this] { initialise(); });
  }
}

void AdMobAsV3::listen(Signal<>& report, Action action) const {
  report.connect(scope_, "adMob", [action = std::move(action)](Event&) { action(); });
}

void AdMobAsV3::initialise() {
  network_->initialise(scope_, [this] {
    createInterstitial();
    createRewarded();
    if (!bannerUnitId_.empty()) adView_ = network_->bannerView(bannerUnitId_);
  });
  Stage& stage = setup_.stage;
  listen(stage.exiting, [this] { showAds_ = false; });
  listen(stage.deactivated, [this] {
    showAds_ = false;
    deactivateMode_ = true;
  });
  listen(stage.activated, [this, &stage] {
    lastActivation_ = stage.scheduler().milliseconds();
    showAds_ = true;
    deactivateMode_ = false;
    // Must come last: a listener such as `NetworkInfoState` reloads the adverts from here, and
    // `loadInterstitialAd` returns at once while `showAds_` is false.
    activateOn.emit();
  });
}

bool AdMobAsV3::load(FullScreenAdvert& advert, const std::string& unitId) {
  return advert.load(scope_, requestSettings_.next(unitId, setup_.startUp));
}

// False while adverts are paused. The comparison is strict: after an activation at 20000, a delay
// of 7000 is not yet over at 27000. Before the first activation the time counts from 0.
bool AdMobAsV3::activeForMoreThan(int milliseconds) const {
  return showAds_ && setup_.stage.scheduler().milliseconds() - lastActivation_ > milliseconds;
}

void AdMobAsV3::fail(std::string_view why) {
  log(why);
  callers_.failedLoad.emit();
}

// --- Interstitials

void AdMobAsV3::createInterstitial() {
  interstitial_ = network_->interstitial();
  if (!interstitial_) return;
  listen(interstitial_->shown, [this] { overlay_.blackOut(); });
  listen(interstitial_->failedToShow, [this] {
    overlay_.closeMcLoading();
    fail("the interstitial failed to show");
  });
  listen(interstitial_->dismissed, [this] {
    overlay_.fadeAway();
    callers_.screenDismissed.emit();
    // Set before the load, which would otherwise return without doing anything if the application
    // was deactivated while the advert was up.
    showAds_ = true;
    loadInterstitialAd();
  });
  loadInterstitialAd();
}

void AdMobAsV3::loadInterstitialAd() {
  if (!isSupported() || !showAds_) return;
  if (!network_->interstitial()) return fail("interstitials are not supported");
  if (interstialShowedUp_ >= interstialShowedUpMax) return fail("reached Maximum Interstitial Limit");
  if (!interstitial_ || isInterstitialReady()) return;
  if (!load(*interstitial_, interstitialUnitId_)) fail("no interstitial can be loaded");
}

void AdMobAsV3::showInterstitialAd() {
  if (!showAds_) return fail("adverts are paused");
  if (!isSupported() || !network_->interstitial()) return fail("interstitials are not supported");
  destroyAd();
  // The advert need not be loaded yet, since `barFilled` looks for it after the wait.
  // `deactivateMode_` goes in by reference, so the bar follows its later changes.
  overlay_.open(deactivateMode_, [this] { barFilled(); });
}

void AdMobAsV3::barFilled() {
  // A loaded advert is not enough. The bar takes three seconds, so a request 3000 ms after an
  // activation is judged at about 6000 ms and fails, while one at 4500 ms is judged at about 7500
  // ms and passes.
  if (!isInterstitialReady() || !activeForMoreThan(ACTIVATE_TIME_DELAY)) {
    overlay_.fadeAway();
    return fail("the wait ended without an interstitial");
  }
  setup_.shell.setPreloaderActive(true);
  interstitial_->show(scope_);
  ++interstialShowedUp_;
}

// --- Rewarded adverts

void AdMobAsV3::createRewarded() {
  if (!rewardedUnitId_.empty()) rewardedVideoAd_ = network_->rewardedAdvert();
  if (!rewardedVideoAd_) return;
  listen(rewardedVideoAd_->rewarded, [this] { rewarded_ = true; });
  listen(rewardedVideoAd_->failedToShow, [this] {
    fail("the rewarded video failed to show");
    rewardVideoLoadNewOne();
  });
  listen(rewardedVideoAd_->dismissed, [this] {
    callers_.rewardedClosed.emit();
    showAds_ = true;
    rewardVideoLoadNewOne();
  });
  rewardVideoLoadNewOne();
}

// Does not look at `showAds_`, and a load that cannot start is logged without `failedLoad`,
// because no request is waiting for it; `showRewardAd` reports the missing advert when one is
// made.
void AdMobAsV3::rewardVideoLoadNewOne() {
  if (!rewardedVideoAd_ || rewardedVideoAd_->isLoaded()) return;
  if (!load(*rewardedVideoAd_, rewardedUnitId_)) log("no rewarded video can be loaded");
}

void AdMobAsV3::showRewardAd() {
  rewarded_ = false;  // a reward counts for its own request only, so a failed one after it unlocks nothing
  if (!showAds_) return fail("adverts are paused");
  if (!isSupported() || !network_->rewardedAdvert()) return fail("Reward Ad not supported");
  if (rewardedVideoAd_ && rewardedVideoAd_->isLoaded() && activeForMoreThan(ACTIVATE_TIME_DELAY_REWARD)) {
    return rewardedVideoAd_->show(scope_);
  }
  fail("The rewarded video is not yet preloaded!");
  if (callers_.networkUnreachable()) callers_.showNoNetworkDialog();
}

// --- The banner

void AdMobAsV3::setVisibility(bool visibility) {
  if (!adView_ || !adView_->setVisible(visibility)) log("cant change visibility - do you have an ad loaded?");
}

void AdMobAsV3::destroyAd() {
  if (adView_) adView_->destroy();
  // Emitted even when there was no banner view, and also at the start of an interstitial request.
  destroyBanner.emit();
}

}  // namespace saporia
