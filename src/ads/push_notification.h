// Registers the game for push notifications, if there is a network and the player's consent allows it, and opens the
// link that a notification carries. The shell is kept busy while the device may be asking for its permission.
#pragma once

#include "ads/advert_setup.h"

namespace saporia {

class NPushNotification {
 public:
  // Sets the service up to show nothing while the game is active, and to register nobody before consent is given.
  explicit NPushNotification(const AdvertSetup& setup);

  // Once a run; nothing is tried again.
  void askAuthorisation();

 private:
  void followAuthorisation();
  void registerDevice();
  void receive(const std::string& payload) const;
  void log(std::string_view message) const { setup_.stage.log().info("NPushNotification", message); }

  const AdvertSetup& setup_;
  PushService* service_;
  Scope scope_;
  bool active_ = true;  // whether the game is in the foreground
};

}  // namespace saporia
