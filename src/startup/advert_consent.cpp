/*
 * Turns region, age and two texts of purpose flags into yes-or-no rights, and runs the platform's
 * consent form, after which the flags are read again. The flow is an update, the loading of the
 * form and its showing, each started by the callback of the step before, and complete() ends it
 * wherever it stops. While it lasts, showStatus_ holds a value and so marks it as running.
 */
#include "startup/advert_consent.h"

namespace saporia {
namespace {

// Purposes of the IAB Transparency and Consent Framework.
constexpr std::size_t kStoreOnDevice = 1, kCreateProfile = 3, kSelectPersonalised = 4, kMeasure = 7;

// Purposes count from 1, so purpose 3 reads index 2; a text too short for a purpose refuses it.
bool flag(const std::string& flags, std::size_t purpose) {
  return purpose <= flags.size() && flags[purpose - 1] == '1';
}

}  // namespace

bool isChild(const GlobalValues& values) {
  return values.isSet("int_coppa") || values.isSet("int_coppa_eu") || values.isSet("int_coppa_wr");
}

void AdvertConsent::init() {
  if (initialised_) return;
  initialised_ = true;
  gdprSupported_ = inEurope();
  ageToConsent_ = !isChild(values_);
  loadTFCSettings();
}

bool AdvertConsent::inEurope() const { return textOf(values_.getVal("str_country")) == "EU"; }

bool AdvertConsent::storageSupported() const {
  if (!gdprSupported_) return true;
  return ageToConsent_ && (flag(publisherConsent_, kStoreOnDevice) || flag(legitimateInterest_, kStoreOnDevice));
}

// In Europe and of age, consent "1" with interest "0010000000" allows purpose 3: storage comes
// from the first text, the purpose from the second.
bool AdvertConsent::allows(std::size_t purpose) const {
  return !gdprSupported_ || (storageSupported() && flag(legitimateInterest_, purpose));
}

bool AdvertConsent::createPersonalisedAdsSupported() const { return allows(kCreateProfile); }

bool AdvertConsent::selectPersonalisedAdsSupported() const { return allows(kSelectPersonalised); }

// Outside Europe allows() ignores the age, so it is asked for here.
bool AdvertConsent::measureAdPerformanceSupported() const { return ageToConsent_ && allows(kMeasure); }

void AdvertConsent::loadTFCSettings() {
  if (!platform_.application) return;
  publisherConsent_ = platform_.application->defaultsText(kPublisherConsentKey).value_or("");
  legitimateInterest_ = platform_.application->defaultsText(kLegitimateInterestsKey).value_or("");
}

void AdvertConsent::loadConsent(ConsentService::Status showStatus) {
  const bool running = showStatus_.has_value();
  // A second call still replaces the status that loadForm() compares with.
  showStatus_ = showStatus;
  if (running) return;  // one form, and its end, serve both callers
  if (!platform_.consent) return complete(true);

  platform_.consent->requestUpdate(scope_, inEurope() && !ageToConsent_, [this](bool updated) {
    if (updated && platform_.consent->formAvailable()) return loadForm();
    complete(updated);
  });
}

void AdvertConsent::loadForm() {
  platform_.consent->loadForm(scope_, [this](bool loaded) {
    if (!loaded || platform_.consent->status() != showStatus_) return complete(loaded);
    platform_.consent->showForm(scope_, [this] {
      values_.setVal("int_agree", 1.0);
      complete(true);
    });
  });
}

void AdvertConsent::complete(bool rereadFlags) {
  // Cleared before the signal, so that a listener can start a new flow.
  showStatus_.reset();
  if (rereadFlags) loadTFCSettings();
  completed.emit();
}

}  // namespace saporia
