/*
 * Chooses between the store's in-app review and the rating service's dialog, and keeps count of
 * what was asked. The counters lie in a store named after the application id and version, so a new
 * version starts again from zero. Launches and events are counted by the rating service itself.
 * The service may be null, which the public methods check before they use it.
 */
#include "ads/rate_box.h"

namespace saporia {
namespace {

using Store = RatingService::Store;

// In-app reviews that one version may request.
constexpr int LIMIT_INAPP_REVIEW_IOS = 4;
constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;

constexpr RatingService::Conditions kConditions{.launches = 2, .events = 1, .days = -1, .daysBeforeReminding = 1};
constexpr double kBusyMilliseconds = 10000;
constexpr const char* kCounterKey = "reviewControllerCounter";
constexpr const char* kDidRateKey = "didRate";

// An unknown store gets the limit of Google Play. Other stores get 0, which sends
// `showRatingDialog` straight to the dialog.
int reviewLimitOf(Store store) {
  if (store == Store::AppStore) return LIMIT_INAPP_REVIEW_IOS;
  return store == Store::GooglePlay || store == Store::Unknown ? LIMIT_INAPP_REVIEW_GOOGLE : 0;
}

RatingService::Texts dialogTexts(const Localization& texts) {
  // An empty translation is replaced by the English text, and either one is put through the same
  // change of case.
  const auto textOr = [&texts](std::string_view key, const char* otherwise) {
    const std::string text = texts.getTxt(key);
    return texts.inCase(text.empty() ? otherwise : text, Case::UpFirst);
  };
  return {textOr(IDS_TR_RATE_US, "RATE US"),
          textOr(IDS_TR_RATE_AND_COMMENT, "Rate and/or Comment this game if you like it!"),
          textOr(IDS_TR_RATE_NOW, "Rate Now"), textOr(IDS_TR_NOT_NOW, "Not Now"),
          textOr(IDS_TR_DO_NOT_ASK_AGAIN, "Don't ask again")};
}

}  // namespace

RateBoxExample::RateBoxExample(const AdvertSetup& setup, const Localization& texts)
    : shell_(setup.shell),
      service_(setup.platform.rating),
      counters_(
          setup.platform.stores.open(setup.platform.settings.applicationId + "_" + setup.platform.system.version)),
      texts_(dialogTexts(texts)),
      scope_(setup.stage) {
  if (!service_) {
    setup.stage.log().info("RateBox", "RateBox is not supported on this platform (not android or ios!)");
    return;
  }
  service_->countLaunch();
  // A return to the foreground counts as a launch too, so a single run can count several.
  setup.stage.activated.connect(scope_, "countLaunch", [this](Event&) { service_->countLaunch(); });
}

int RateBoxExample::reviewCount() const { return counters_.integer(kCounterKey).value_or(0); }

bool RateBoxExample::areRatingConditionsMet() const { return service_ && service_->meets(kConditions); }

bool RateBoxExample::didRateCurrentVersion() const {
  return service_ && counters_.integer(kDidRateKey).value_or(0) != 0;
}

bool RateBoxExample::isRatingControllerLimitReached() const {
  if (!service_) return false;
  if (service_->installingStore() == Store::AppStore) return reviewCount() >= LIMIT_INAPP_REVIEW_IOS;
  return service_->installingStore() == Store::GooglePlay && reviewCount() > 0;
}

void RateBoxExample::incrementEventCounter() {
  if (service_) service_->countEvent();
}

void RateBoxExample::showRatingDialog() {
  if (!service_) return;
  // With the App Store a count of 3 still allows a request, while 4 leads to the dialog.
  if (service_->supportsInAppReview() && reviewCount() < reviewLimitOf(service_->installingStore())) {
    return requestInAppReview();
  }
  service_->showDialog(scope_, texts_, [this](RatingService::Choice choice) { chosen(choice); });
}

void RateBoxExample::requestInAppReview() {
  shell_.setPreloaderActive(true);
  // The request gives no result here, so the busy state ends by time, after ten seconds.
  scope_.after(kBusyMilliseconds, [this] { shell_.setPreloaderActive(false); });
  service_->requestInAppReview();
  // Counts the request, whatever the player does with it.
  counters_.set(kCounterKey, reviewCount() + 1);
  if (reviewCount() >= LIMIT_INAPP_REVIEW_IOS) reviewLimitReached.emit();
  counters_.flush();
}

void RateBoxExample::chosen(RatingService::Choice choice) {
  if (choice != RatingService::Choice::Rate) return;
  // Emitted before the rating is recorded, so during this signal `didRateCurrentVersion` still
  // gives the earlier answer.
  didRate.emit();
  counters_.set(kDidRateKey, 1);
  counters_.flush();
}

}  // namespace saporia
