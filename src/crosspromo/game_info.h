// One entry of the more-games list, as the service sends it and the cache keeps it.
#pragma once

#include "crosspromo/json_fields.h"

namespace saporia {

struct GameInfo {
  static GameInfo of(Field object);

  // Such as "12_345".
  std::string key() const { return std::to_string(campaign_id) + "_" + std::to_string(id_game); }
  // As its info file holds it, once its icon has come at the given attempt.
  std::string serialised(int iconLoadTry) const;

  int campaign_id = 0;
  int id_game = 0;
  std::string title;
  std::string icon_url;
  std::string icon_last_update;
  std::string market_url;
  int featured = 0;  // not 0: it wears the "new" badge
  int priority = 0;  // only kept
};

// The cache folder of the entry with this key, such as "12/345/"; empty unless the key is two integers joined by "_".
std::string folderOfKey(std::string_view key);

// Compares two dates digit by digit from the left. Any other character, and any beyond the stored date, counts as 0.
bool isNewVersion(std::string_view received, std::string_view stored);

}  // namespace saporia
