// Gets the advertising identifier, after the platform's tracking prompt where the global values allow that.
#pragma once

#include "platform/platform.h"
#include "privacy/global_values.h"

namespace saporia {

class BootUp;

// There is one a game, made by the start-up controller.
class AdId {
 public:
  // Ends with `idfaReceived`; where there is nothing to ask, inside this call.
  void loadIDFA();
  Signal<> idfaReceived;

  const std::optional<std::string>& id() const { return result_.id; }
  // True when tracking is *limited*: by the player, or because there is no identifier.
  bool trackingEnabled() const { return result_.limited; }

 private:
  friend BootUp;
  AdId(Stage& stage, IdentifierService* service, const GlobalValues& values)
      : service_(service), values_(values), scope_(stage) {}

  bool promptAllowed() const;
  void fetchIfAllowed(IdentifierService::Authorisation state);
  void finish(IdentifierService::Identifier result);

  IdentifierService* service_;
  const GlobalValues& values_;
  Scope scope_;
  IdentifierService::Identifier result_;
  bool running_ = false;
};

}  // namespace saporia
