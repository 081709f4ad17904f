/*
 * Turns a setting's name and text into a checked value in its field. `set` tries the plain texts
 * first, then the switches, then the settings with rules of their own. The helpers that check a
 * value end in `refuse`, which throws before the assignment, so a bad value leaves the field as it
 * was.
 */
#include "platform/settings.h"

#include <algorithm>
#include <map>
#include <vector>

namespace saporia {
namespace {

[[noreturn]] void refuse(const std::string& name, const std::string& value, const std::string& wanted) {
  throw SettingError("the setting '" + name + "' must be " + wanted + ", not '" + value + "'");
}

// Gives the position of the value among the choices. If it is not there, the choices are joined
// for the message, as in "one of on, off".
int indexOf(const std::string& name, const std::string& value, const std::vector<std::string>& choices) {
  const auto found = std::ranges::find(choices, value);
  if (found != choices.end()) return static_cast<int>(found - choices.begin());
  std::string wanted;
  for (const std::string& choice : choices) wanted += (wanted.empty() ? "one of " : ", ") + choice;
  refuse(name, value, wanted);
}

const std::string& checkedAddress(const std::string& name, const std::string& value) {
  const bool hasScheme = value.starts_with("http://") || value.starts_with("https://");
  if (value.empty() || (hasScheme && !value.ends_with("://"))) return value;
  refuse(name, value, "empty or an address that starts with http:// or https://");
}

}  // namespace

void Settings::set(const std::string& name, const std::string& value) {
  // The pointers lead to this object's own fields, so the tables are built anew on each call.
  const std::map<std::string, std::string*> texts{
      {"game_key", &gameKey},
      {"application_id", &applicationId},
      {"banner_unit_id", &bannerUnitId},
      {"interstitial_unit_id", &interstitialUnitId},
      {"rewarded_unit_id", &rewardedUnitId},
      {"test_device_ids", &testDeviceIds},
      {"app_group_code", &appGroupCode},
      {"language", &language},
      {"advertising_id", &advertisingId},
  };
  const std::map<std::string, bool*> switches{
      {"accelerometer", &accelerometer}, {"rating", &rating}, {"push", &push}, {"test_adverts", &testAdverts}};
  if (texts.contains(name)) {
    *texts.at(name) = value;
  } else if (switches.contains(name)) {
    *switches.at(name) = indexOf(name, value, {"on", "off"}) == 0;
  } else if (name == "adverts") {
    // The position is cast to the enumerator, so the words must stay in the order of `Adverts`:
    // "rewarded" is 1, as is `Adverts::Rewarded`. The same holds for `Network` below.
    adverts = static_cast<Adverts>(indexOf(name, value, {"off", "rewarded", "all"}));
  } else if (name == "network") {
    network = static_cast<Network>(indexOf(name, value, {"auto", "up", "down"}));
  } else if (name == "privacy_host") {
    privacyHost = checkedAddress(name, value);
  } else if (name == "promo_url") {
    promoUrl = checkedAddress(name, value);
  } else if (name == "store_url") {
    storeUrl = checkedAddress(name, value);
  } else if (name == "os") {
    const std::vector<std::string> codes{"AND", "IOS", "WIN", "MAC", "LNX"};
    os = codes[indexOf(name, value, codes)];
  } else {
    throw SettingError("unknown setting '" + name + "'");
  }
}

bool Settings::networkUp() const {
  // `storeUrl` does not count here: with it alone, `Auto` is down.
  if (network == Network::Auto) return !privacyHost.empty() || !promoUrl.empty();
  return network == Network::Up;
}

}  // namespace saporia
