// What a run can be configured with (docs/settings.md), and the one place that knows each setting's name and values.
#pragma once

#include <stdexcept>
#include <string>

namespace saporia {

class SettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  enum class Adverts { Off, Rewarded, All };
  enum class Network { Auto, Up, Down };

  // Throws `SettingError`, whose message is one line, for an unknown name or a bad value.
  void set(const std::string& name, const std::string& value);

  // The network's state at the start; `Auto` is up when an address is set.
  bool networkUp() const;

  bool accelerometer = true;
  Adverts adverts = Adverts::Rewarded;
  bool rating = true;
  bool push = false;
  bool testAdverts = false;  // the advert network's own sample units in place of ours
  Network network = Network::Auto;
  std::string privacyHost;  // with its scheme; empty if nothing is to be sent
  std::string promoUrl;     // likewise
  std::string storeUrl;     // the game's page in a store; empty for none
  std::string gameKey = std::string(32, '0');
  std::string applicationId = "org.example.saporia";
  std::string bannerUnitId = "banner";
  std::string interstitialUnitId = "interstitial";
  std::string rewardedUnitId = "rewarded";
  std::string testDeviceIds;  // joined by commas
  std::string appGroupCode = "00000000";
  std::string os = "LNX";
  std::string language;       // empty for the device's own
  std::string advertisingId;  // empty for none
};

}  // namespace saporia
