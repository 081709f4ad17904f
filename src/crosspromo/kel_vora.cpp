/*
 * Leads from the start-up events to the calls on the client's parts. init() only connects to those
 * events; initByEvent() builds parts_ once and asks for authentication, and authenticated() hands
 * the answer's lists to the banner, the more-games screen and the interstitial. While parts_ is
 * empty, the calls that show or hide something do nothing. The gate getAuthLoaded_ decides whether
 * a request may go out, and is moved by the request, its answer and a timer.
 */
#include "crosspromo/kel_vora.h"

namespace saporia {
namespace {

constexpr double kAuthGateMilliseconds = 6000;
constexpr int kAheadOfTheShell = 100;

}  // namespace

KelVora::KelVora(Stage& stage, Platform& platform, const Assets& assets, BootUp& bootUp)
    : bootUp_(bootUp),
      loc_(platform.log, platform.stores, platform.system.language, assets.directory + "/strings/crosspromo",
           "LocalizationKel"),
      setup_{stage,
             platform,
             bootUp.rights(),
             *this,
             loc_,
             assets.pantry,
             Value::load(assets.directory + "/ui/crosspromo.yaml")},
      scope_(stage),
      watchingPlace_(stage),
      extension_(platform.extensions) {}

void KelVora::init(ShellServices& /*shell*/) {
  bootUp_.settingUp.connect(scope_, "appGroup", [this](Event&) { appGroup_.init(setup_.stage, setup_.platform); });
  bootUp_.rightsChanged.connect(scope_, "loadStorageRights", [this](Event&) {
    // Without this check the call would create the store merely to refresh it.
    if (parts_) storageInstalledGames().loadStorageRights();
  });
  bootUp_.scanInstalledGames.connect(scope_, "scanInstalledGames", [this](BootUp::SiblingApps& siblings) {
    if (siblings.appIds.empty() || siblings.keys.empty()) return;
    // This can come before initByEvent(), which is why the store is made on demand and kept
    // outside Parts.
    storageInstalledGames().retrieveInstalledGamesFromExternalFilesDir(siblings.appIds, siblings.keys);
  });
}

StorageInstalledGames& KelVora::storageInstalledGames() {
  // The app group's instance is read only here, at the first call; later calls return the same
  // store.
  if (!storageInstalledGames_) storageInstalledGames_.emplace(setup_, appGroup_.instance());
  return *storageInstalledGames_;
}

void KelVora::initByEvent() {
  // A second call must not build the parts again or connect the handlers twice.
  if (parts_) return;
  setup_.log("\t\t+++INIT [v3.7]");
  parts_.emplace(setup_, storageInstalledGames(), bootUp_.getContentRating(), appDeactivatedNow_);
  // Has to follow the building of parts_, without which it returns at once.
  hndNewWork();
  if (Reachability* network = setup_.platform.reachability) {
    network->watch(scope_, [this] { hndNewWork(); });
  } else {
    setup_.log("ERROR:: could not instantiate hndNewWork");
  }
  initExtension();

  Stage& stage = setup_.stage;
  stage.deactivated.connect(
      scope_, "deactivate", [this](Event&) { appDeactivatedNow_ = true; }, kAheadOfTheShell);
  stage.activated.connect(
      scope_, "activate", [this](Event&) { appDeactivatedNow_ = false; }, kAheadOfTheShell);
  stage.keyDown.connect(
      scope_, "keyDown", [this](KeyEvent& event) { keyDown(event); }, kAheadOfTheShell);
}

void KelVora::initExtension() {
  try {
    extension_.init();
    KelvoraExtension& native = extension_.service();
    if (native.isSupported()) {
      setup_.log("extension " + KelvoraExtension::version() + " on " + native.implementation() + " " +
                 native.nativeVersion());
    }
  } catch (const ExtensionError& error) {
    // A failing extension is only logged, and the handlers after this call are still connected.
    setup_.log(std::string("ERROR::") + error.what());
  }
}

void KelVora::noteDevice() {
  bool known = false;
  try {
    known = !extension_.service().uniqueId().empty();
  } catch (const ExtensionError&) {
    // Without the extension the authentication goes on just the same.
  }
  // The identifier itself stays out of the log.
  setup_.log(known ? "authenticating, with the device's identifier masked"
                   : "authenticating without a device identifier");
}

void KelVora::hndNewWork() {
  // A request at 0 s closes the gate, whether or not an answer comes. A change of network at 3 s
  // is then ignored, and one at 7 s asks again.
  if (!parts_ || getAuthLoaded_ != Gate::Open) return;
  getAuthLoaded_ = Gate::Asked;
  noteDevice();
  scope_.after(kAuthGateMilliseconds, [this] { getAuthLoaded_ = Gate::Open; });
  parts_->service.getAuth([this](Field answer, const std::string&) {
    // After a slow request two can be on their way at once. The first answer to find the gate at
    // Asked is used, and another is dropped until the timer opens it.
    if (getAuthLoaded_ == Gate::Answered) return;
    // An answer that comes after the gate has opened again must leave it open, for no timer is left to do that.
    if (getAuthLoaded_ == Gate::Asked) getAuthLoaded_ = Gate::Answered;
    authenticated(answer);
  });
}

void KelVora::authenticated(Field answer) {
  if (!answer.isObject()) return setup_.log("the authentication answer cannot be read");
  // Stored before success is looked at, so a refusal sets it too, to 0 if the answer has none.
  parts_->service.master_id = answer["master_id"].integer();
  if (!answer["success"].flag()) return setup_.log("Cant't load the KelVora API. Put a correct game key.");
  parts_->banner.authenticated(answer);
  parts_->moreGames.newGamesListFromServer(answer["moreapps"]);
  // Redraws by default, so an interstitial that is up changes to the new data, unlike after the
  // answer to an impression.
  parts_->interstitialAds.newGamesListFromServer(answer["interstitials"]);
}

void KelVora::keyDown(KeyEvent& event) {
  if (event.key == Key::Back) event.defaultPrevented = true;
  // Back loses its default action whatever hide() returns, but the event is stopped only if hide()
  // returns true.
  if (event.key == Key::Back || event.key == Key::Menu) event.stopped = parts_->moreGames.hide();
}

void KelVora::showMoreGamesApp() {
  if (parts_) parts_->moreGames.show();
}

void KelVora::showInterstitialAds() {
  if (parts_) parts_->interstitialAds.show();
}

void KelVora::show(Node& holder, const BannerLayout& layout) {
  if (!parts_) return;
  // This hide() closes the more-games screen as well as the old banner.
  if (parts_->banner.isUp()) hide();
  parts_->banner.show(holder, layout);
}

void KelVora::hide() {
  if (!parts_) return;
  parts_->moreGames.hide();
  parts_->banner.hide();
}

void KelVora::makeKelvora(Clip& place) {
  place.eachTick([this, &place, asked = false]() mutable {
    // The flag is set only once the place is on the stage, as the first test cuts the second
    // short. Until then each tick tries again, and afterwards the banner is not asked for twice.
    if (!place.onStage() || std::exchange(asked, true)) return;
    show(place, layoutFilling(place.localBounds()));
    // Drops the watch on an earlier place, whose going would otherwise hide the banner that now
    // stands in this one.
    watchingPlace_.clear();
    // The Ref turns false once the place is gone, and the banner is then taken down with it.
    watchingPlace_.eachTick([this, place = Ref(&place)] {
      if (place) return;
      watchingPlace_.clear();
      hide();
    });
  });
}

}  // namespace saporia
