/*
 * Runs the start-up as a chain of callbacks: the popups close, the rights are settled, the consent
 * form may be shown, the identifier is fetched and startApp() applies the outcome.
 * hndFormsClosed() is the way in for the first pass and for later ones, and startAppStarted_ keeps
 * the work of finishFirstRun() to the first. init() has to come before the rest, because it sets
 * the shell and the privacy popups that the later steps use.
 */
#include "startup/boot_up.h"

#include <stdexcept>
#include <utility>

#include "privacy/corner_menu.h"

namespace saporia {

BootUp::BootUp(Stage& stage, Platform& platform, const PropLibrary& props)
    : platform_(platform),
      props_(props),
      scope_(stage),
      values_(platform.stores),
      rights_(stage, platform, values_),
      adId_(stage, platform.identifier, values_) {
  adId_.idfaReceived.connect(scope_, "startApp", [this](Event&) { startApp(); });
}

void BootUp::init(ShellServices& shell) {
  if (shell_) return;
  shell_ = &shell;
  privacy_.emplace(shell.root(), platform_, props_, values_,
                   PrivacyPolicy::Links{.severStringLoaded = [this] { shell_->barContent().visible = false; },
                                        .allFormsClosedFun = [this] { hndFormsClosed(); },
                                        .openConsentForm = [this] { openConsentForm(); }});
  scope_.after(0, [this] { initRoot(); });
}

void BootUp::addConfigBtn(Node& host) {
  if (!privacy_) throw SingleInstanceError(kCallInitFirst);
  host.make<BtnConfig>(*privacy_, props_);
}

std::string BootUp::text(std::string_view name) const { return values_.has(name) ? textOf(values_.getVal(name)) : ""; }

void BootUp::initRoot() {
  settingUp.emit();
  privacy_->btnConfigMagnetCorner = true;
  privacy_->btnConfigSize = 0.75;
  privacy_->btnConfigBorder = -12;
  privacy_->init();
  values_.setVal("str_os", platform_.system.os);
  // An answer is already stored, so the chain starts without waiting for the popups to close.
  if (values_.has("int_agree")) hndFormsClosed();
}

void BootUp::hndFormsClosed() {
  rights_.init();
  if (!values_.isOne("int_fundingchoice")) return requestIDFA();

  shell_->setPreloaderActive(true);
  mustClearBusy_ = isInit_;  // in the first run the preloader does that, when it ends
  if (isSkipFundingChoice()) return requestIDFA();
  // Connected before loadConsent(), which completes inside the call where there is no consent
  // service.
  rights_.completed.connect(scope_, "requestIDFA", [this](Event&) { requestIDFA(); });
  rights_.loadConsent();
}

void BootUp::requestIDFA() {
  // Otherwise a form opened later through openConsentForm() would start the identifier step again.
  rights_.completed.disconnect(scope_, "requestIDFA");
  adId_.loadIDFA();
}

void BootUp::startApp() {
  rights_.setTrackingId(trackingId());
  // A limited or missing identifier overrules the stored int_iba.
  if (adId_.trackingEnabled()) values_.setVal("int_iba", 0.0);
  iba_ = values_.isOne("int_iba");

  // Without the platform's form, the one answer given in the popups stands for all purposes.
  if (!isFundingChoice() && rights_.ageToConsent() && rights_.gdprSupported()) {
    const bool agreed = values_.isSet("int_iba");
    rights_.setPublisherConsent(agreed ? "1" : "0");
    // Ten ones cover purposes 1 to 10, whereas the consent text above is read for purpose 1 only,
    // storage.
    rights_.setPublisherLegitimateInterest(agreed ? "1111111111" : "0");
    rightsChanged.emit();
  }

  if (std::exchange(mustClearBusy_, false)) shell_->setPreloaderActive(false);
  if (!std::exchange(startAppStarted_, true)) finishFirstRun();
}

// iOS gives the device's own identifier, "AND" the advertising one; a child and other systems get
// none.
std::optional<std::string> BootUp::trackingId() const {
  if (isChild(values_)) return std::nullopt;
  if (platform_.system.os == "IOS" && platform_.application) return platform_.application->deviceUniqueId();
  return platform_.system.os == "AND" ? adId_.id() : std::nullopt;
}

void BootUp::finishFirstRun() {
  shell_->barContent().visible = true;
  shell_->barContent().gotoAndStop(1);
  privacy_->makeCallbackToServer();
  if (platform_.system.os != "IOS") scanInstalledGames.emit({{}, text("str_app_ids"), text("str_keys")});
  consentAcquire.emit();
  // Set last, so listeners of the signals above still find isInit() false.
  isInit_ = true;
}

void BootUp::openConsentForm() {
  rights_.completed.connect(scope_, "rightsChanged", [this](Event&) { rightsChanged.emit(); });
  rights_.loadConsent(ConsentService::Status::Obtained);
}

}  // namespace saporia
