// The device's services around consent and tracking; a device may lack any of them. Each answer comes on a later
// tick, unless its `owner` has been cleared by then.
#pragma once

#include <string>

#include "stage/scope.h"

namespace saporia {

// The advert network's own consent form.
class ConsentService {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };
  using Outcome = std::function<void(bool succeeded)>;

  virtual ~ConsentService() = default;

  // Brings `status` and `formAvailable` up to date.
  virtual void requestUpdate(const Scope& owner, bool underAgeOfConsent, Outcome done) = 0;
  virtual Status status() const = 0;
  virtual bool formAvailable() const = 0;
  virtual void loadForm(const Scope& owner, Outcome done) = 0;
  // The form leaves the player's answer in the application defaults, under the two keys below.
  virtual void showForm(const Scope& owner, Action dismissed) = 0;
};

// Each holds a "1" or "0" for every purpose of the IAB Transparency and Consent Framework.
inline constexpr const char* kPublisherConsentKey = "IABTCF_PublisherConsent";
inline constexpr const char* kLegitimateInterestsKey = "IABTCF_PublisherLegitimateInterests";

class ApplicationServices {
 public:
  virtual ~ApplicationServices() = default;

  // A value of the application defaults.
  virtual std::optional<std::string> defaultsText(const std::string& key) const = 0;
  virtual std::string deviceUniqueId() = 0;
};

// The advertising identifier, and the prompt that asks whether it may be used.
class IdentifierService {
 public:
  enum class Authorisation { NotDetermined, Authorised, Denied, Restricted };
  struct Identifier {
    std::optional<std::string> id;
    bool limited = true;  // the player has limited advert tracking
  };

  virtual ~IdentifierService() = default;

  virtual Authorisation authorisation() const = 0;
  virtual void requestAuthorisation(const Scope& owner, std::function<void(Authorisation)> answered) = 0;
  virtual void fetch(const Scope& owner, std::function<void(Identifier)> done) = 0;
};

}  // namespace saporia
