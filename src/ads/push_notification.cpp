/*
 * Leads from the player's consent through the device's permission to registration, and then
 * handles what arrives. `askAuthorisation` starts it, `followAuthorisation` acts on the present
 * state and runs again when that changes, and `registerDevice` follows once permission is there.
 * The service may be null; `askAuthorisation` turns back in that case, and the later steps rely on
 * it.
 */
#include "ads/push_notification.h"

#include <nlohmann/json.hpp>

namespace saporia {

NPushNotification::NPushNotification(const AdvertSetup& setup)
    : setup_(setup), service_(setup.platform.push), scope_(setup.stage) {
  if (service_) service_->setUp(false, true);
  setup.stage.activated.connect(scope_, "noteActive", [this](Event&) { active_ = true; });
  setup.stage.deactivated.connect(scope_, "noteActive", [this](Event&) { active_ = false; });
}

void NPushNotification::askAuthorisation() {
  const Reachability* network = setup_.platform.reachability;
  if (!service_ || (network && !network->reachable())) return log("Firebase not supported");
  if (!setup_.startUp.rights().selectPersonalisedAdsSupported()) return;
  // Connected before the first look at the state, so that the answer to a permission request comes
  // back to `followAuthorisation`.
  service_->authorisationChanged.connect(scope_, "follow", [this](Event&) { followAuthorisation(); });
  service_->grantPrivacyConsent();
  setup_.shell.setPreloaderActive(true);
  followAuthorisation();
}

void NPushNotification::followAuthorisation() {
  switch (service_->authorisation()) {
    case PushService::Authorisation::Authorised:
      setup_.shell.setPreloaderActive(false);
      return registerDevice();
    case PushService::Authorisation::NotDetermined:
      // The shell stays busy after this request until a change of authorisation brings another
      // case of this switch.
      setup_.shell.setPreloaderActive(true);
      return service_->requestAuthorisation(scope_);
    case PushService::Authorisation::Denied:
      return setup_.shell.setPreloaderActive(false);
    case PushService::Authorisation::Other:  // nothing is asked, so nothing need keep the shell busy
      return setup_.shell.setPreloaderActive(false);
  }
}

void NPushNotification::registerDevice() {
  using Registration = PushService::Registration;
  using Notification = PushService::Notification;
  service_->notification.connect(scope_, "receive", [this](Notification& notification) {
    // Indexed by the value of `kind`, so the order of these words has to match the enumeration;
    // the same goes for `kStates` below.
    constexpr const char* kKinds[] = {"received", "selected", "acted on", "selected with its group"};
    log(std::string("a notification was ") + kKinds[static_cast<int>(notification.kind)] + " while the game was " +
        (active_ ? "active" : "in the background") + (notification.startedTheGame ? ", and started it: " : ": ") +
        notification.payload);
    if (notification.kind == Notification::Kind::Received) receive(notification.payload);
  });
  service_->registration.connect(scope_, "registration", [this](Registration& report) {
    constexpr const char* kStates[] = {"registering", "registered", "registration changed", "registration failed",
                                       "error"};
    log(kStates[static_cast<int>(report.state)]);
    if (report.state != Registration::State::Registering) setup_.shell.setPreloaderActive(false);
  });
  // Comes after both connections, so that a report made during the registration finds its handler.
  service_->registerDevice(scope_);
}

void NPushNotification::receive(const std::string& payload) const {
  // With `false` a malformed payload throws nothing but gives a discarded value. `find` returns
  // `end()` on that, as on anything else that is not an object, so such payloads are ignored.
  const auto fields = nlohmann::json::parse(payload, nullptr, false);
  const auto link = fields.find("market_url");
  if (link != fields.end() && link->is_string()) setup_.platform.links.open(setup_.stage, link->get<std::string>());
}

}  // namespace saporia
