// Works out what the next advert may be, from the player's age and consent as they are now.
#pragma once

#include "platform/advert_network.h"
#include "startup/boot_up.h"

namespace saporia {

class RequestSettings {
 public:
  // `testDeviceIds` are joined by commas.
  explicit RequestSettings(const std::string& testDeviceIds);

  // An empty content rating keeps the one before it, and a tag for children, once set, stays for the run.
  const AdvertRequest& next(const std::string& unitId, const BootUp& consent);

 private:
  AdvertRequest request_;
};

}  // namespace saporia
