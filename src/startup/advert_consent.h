// The consent rights: what may be stored, personalised and measured for this player. They follow from the region, the
// age and the publisher flags that the platform's consent form leaves in the application defaults.
#pragma once

#include "platform/platform.h"
#include "platform/single_instance.h"
#include "privacy/global_values.h"

namespace saporia {

class BootUp;

// Whether any of the three child flags is set.
bool isChild(const GlobalValues& values);

// There is one a game, made by the start-up controller.
class AdvertConsent {
 public:
  // The first call fixes region and age for the run. Until then only the basic right holds.
  void init();

  // Shows the consent form if the player's status is `showStatus`. Whatever happens, `completed` follows; where there
  // is no consent service, inside this call.
  void loadConsent(ConsentService::Status showStatus = ConsentService::Status::Required);
  Signal<> completed;

  // Character n of each text is "1" if purpose n is allowed.
  void setPublisherConsent(std::string flags) { publisherConsent_ = std::move(flags); }
  void setPublisherLegitimateInterest(std::string flags) { legitimateInterest_ = std::move(flags); }

  void setTrackingId(std::optional<std::string> id) { trackingId_ = std::move(id); }
  const std::optional<std::string>& getTrackingId() const { return trackingId_; }

  bool gdprSupported() const { return gdprSupported_; }
  bool ageToConsent() const { return ageToConsent_; }
  bool allEnabled() const { return !gdprSupported_ && ageToConsent_; }

  bool storageSupported() const;
  bool basicAdsSupported() const { return true; }
  bool createPersonalisedAdsSupported() const;
  bool selectPersonalisedAdsSupported() const;
  bool measureAdPerformanceSupported() const;

 private:
  friend BootUp;
  AdvertConsent(Stage& stage, Platform& platform, GlobalValues& values)
      : platform_(platform), values_(values), scope_(stage) {}

  bool inEurope() const;
  bool allows(std::size_t purpose) const;
  void loadTFCSettings();
  void loadForm();
  void complete(bool rereadFlags);

  Platform& platform_;
  GlobalValues& values_;
  Scope scope_;
  bool initialised_ = false;
  bool gdprSupported_ = true;
  bool ageToConsent_ = false;
  std::string publisherConsent_;
  std::string legitimateInterest_;
  std::optional<std::string> trackingId_;
  std::optional<ConsentService::Status> showStatus_;  // while the form's flow runs
};

}  // namespace saporia
