// What a computer has in place of a phone's consent form, application defaults and advertising identifier. All three
// remember the player's answers in one store, the application defaults. Tests may set the public members.
#pragma once

#include "platform/consent_services.h"
#include "platform/object_store.h"

namespace saporia {

class ApplicationStandIn : public ApplicationServices {
 public:
  explicit ApplicationStandIn(ObjectStores& stores) : stores_(stores) {}

  std::optional<std::string> defaultsText(const std::string& key) const override;
  void setDefault(const std::string& key, const std::string& text);
  // Made up at its first use, so it says nothing about the machine.
  std::string deviceUniqueId() override;

 private:
  ObjectStores& stores_;
};

// The form is the card "consentForm", with the buttons "refuse" and "accept".
class ConsentStandIn : public ConsentService {
 public:
  explicit ConsentStandIn(ApplicationStandIn& defaults) : defaults_(defaults) {}

  bool updateFails = false;
  bool loadFails = false;

  void requestUpdate(const Scope& owner, bool underAgeOfConsent, Outcome done) override;
  Status status() const override;
  // A child is never asked.
  bool formAvailable() const override { return !underAgeOfConsent_; }
  void loadForm(const Scope& owner, Outcome done) override;
  void showForm(const Scope& owner, Action dismissed) override;

 private:
  ApplicationStandIn& defaults_;
  bool underAgeOfConsent_ = false;
};

// The prompt is the card "trackingPrompt", with the buttons "refuse" and "accept".
class IdentifierStandIn : public IdentifierService {
 public:
  // With `prompts`, as on iOS, nothing is authorised until the player has been asked.
  IdentifierStandIn(ApplicationStandIn& defaults, std::string id, bool prompts)
      : identifier{std::move(id), false}, defaults_(defaults), prompts_(prompts) {}

  Identifier identifier;

  Authorisation authorisation() const override;
  void requestAuthorisation(const Scope& owner, std::function<void(Authorisation)> answered) override;
  void fetch(const Scope& owner, std::function<void(Identifier)> done) override;

 private:
  ApplicationStandIn& defaults_;
  bool prompts_;
};

}  // namespace saporia
