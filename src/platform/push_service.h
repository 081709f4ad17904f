// The device's push notifications. Every report comes on a later tick than the call that leads to it.
#pragma once

#include <string>

#include "stage/signal.h"

namespace saporia {

class PushService {
 public:
  enum class Authorisation { NotDetermined, Authorised, Denied, Other };
  struct Registration : Event {
    enum class State { Registering, Succeeded, Changed, Failed, Error };
    State state = State::Registering;
  };
  struct Notification : Event {
    enum class Kind { Received, Selected, Action, GroupSelected };
    Kind kind = Kind::Received;
    std::string payload;
    bool startedTheGame = false;
  };

  virtual ~PushService() = default;

  // Before all else: whether a notification is shown while the game is active, and whether registering needs
  // `grantPrivacyConsent` first.
  virtual void setUp(bool showWhileActive, bool consentRequired) = 0;
  virtual void grantPrivacyConsent() = 0;
  virtual Authorisation authorisation() const = 0;
  // The player's answer comes as `authorisationChanged`.
  virtual void requestAuthorisation(const Scope& owner) = 0;
  virtual void registerDevice(const Scope& owner) = 0;

  Signal<> authorisationChanged;
  Signal<Registration> registration;
  Signal<Notification> notification;
};

}  // namespace saporia
