/*
 * Answers questions of consent and tracking from texts in one object store, and asks the player on
 * a card when told to. A card's answer is stored before the caller hears of it, so a state read in
 * the callback is already the new one. Results that need no player come through the owner's
 * `after(0)`, not from within the call.
 */
#include "host/consent_stand_ins.h"

#include <random>

#include "host/stand_in_card.h"

namespace saporia {
namespace {

constexpr const char* kStore = "applicationDefaults";
constexpr const char* kDeviceIdKey = "deviceUniqueId";
constexpr const char* kTrackingKey = "trackingAuthorised";

}  // namespace

std::optional<std::string> ApplicationStandIn::defaultsText(const std::string& key) const {
  return stores_.open(kStore).text(key);
}

void ApplicationStandIn::setDefault(const std::string& key, const std::string& text) {
  ObjectStore& store = stores_.open(kStore);
  store.set(key, text);
  // Written out with each change, so no answer waits for a later flush.
  store.flush();
}

std::string ApplicationStandIn::deviceUniqueId() {
  // A stored id wins. Otherwise 32 hexadecimal digits are drawn and stored before they are
  // returned, so the next call finds the same id.
  if (auto known = defaultsText(kDeviceIdKey)) return *known;
  std::random_device random;
  std::string id(32, '0');
  // A draw of 27 gives 27 % 16 = 11, the digit 'b'. The range of `random_device` is a multiple of
  // 16, so the remainder favours no digit.
  for (char& digit : id) digit = "0123456789abcdef"[random() % 16];
  setDefault(kDeviceIdKey, id);
  return id;
}

void ConsentStandIn::requestUpdate(const Scope& owner, bool underAgeOfConsent, Outcome done) {
  // Set at once, so `status` and `formAvailable` heed the age even before the update ends, or if
  // it fails.
  underAgeOfConsent_ = underAgeOfConsent;
  // `updateFails` is read when the timer fires, so it may still be set after the request.
  owner.after(0, [this, done = std::move(done)] { done(!updateFails); });
}

ConsentService::Status ConsentStandIn::status() const {
  // Age goes first: an answer already in the store does not count for a child.
  if (underAgeOfConsent_) return Status::NotRequired;
  // Only the presence of an answer matters, so a refusal, stored as ten zeros, is `Obtained` as
  // well.
  return defaults_.defaultsText(kPublisherConsentKey) ? Status::Obtained : Status::Required;
}

void ConsentStandIn::loadForm(const Scope& owner, Outcome done) {
  owner.after(0, [this, done = std::move(done)] { done(!loadFails); });
}

void ConsentStandIn::showForm(const Scope& owner, Action dismissed) {
  askOnCard(owner,
            {"consentForm", "Your consent",
             "May this game keep data on your device, choose adverts to match your interests and measure how they do?"},
            [this, dismissed = std::move(dismissed)](bool accepted) {
              // One answer for all ten places: "1111111111" or "0000000000".
              const std::string purposes(10, accepted ? '1' : '0');
              defaults_.setDefault(kLegitimateInterestsKey, purposes);
              // Stored last because `status` looks at this key: once it says `Obtained`, the other
              // text is there too.
              defaults_.setDefault(kPublisherConsentKey, purposes);
              dismissed();
            });
}

IdentifierService::Authorisation IdentifierStandIn::authorisation() const {
  // Without prompts the store is not consulted at all.
  if (!prompts_) return Authorisation::Authorised;
  const auto answer = defaults_.defaultsText(kTrackingKey);
  if (!answer) return Authorisation::NotDetermined;
  return *answer == "1" ? Authorisation::Authorised : Authorisation::Denied;
}

void IdentifierStandIn::requestAuthorisation(const Scope& owner, std::function<void(Authorisation)> answered) {
  askOnCard(owner, {"trackingPrompt", "Allow tracking?", "May this game use your device's advertising identifier?"},
            [this, answered = std::move(answered)](bool accepted) {
              defaults_.setDefault(kTrackingKey, accepted ? "1" : "0");
              // Worked out afresh from the store, so the callback hears just what a later call of
              // `authorisation` would give.
              answered(authorisation());
            });
}

void IdentifierStandIn::fetch(const Scope& owner, std::function<void(Identifier)> done) {
  owner.after(0, [this, done = std::move(done)] { done(identifier); });
}

}  // namespace saporia
