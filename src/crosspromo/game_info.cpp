/*
 * Converts a game entry between the service's JSON and the cache's info file, and holds the rules
 * for cache folders and for telling whether an icon is newer.
 */
#include "crosspromo/game_info.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace saporia {
namespace {

// The whole text must be a number that fits an `int`, so an empty text, a leading "+" or a
// trailing letter fails.
bool isInteger(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

int digitAt(std::string_view text, std::size_t index) {
  return index < text.size() && text[index] >= '0' && text[index] <= '9' ? text[index] - '0' : 0;
}

}  // namespace

GameInfo GameInfo::of(Field object) {
  return {object["campaign_id"].integer(), object["id_game"].integer(),       object["title"].label(),
          object["icon_url"].text(),       object["icon_last_update"].text(), object["market_url"].text(),
          object["featured"].integer(),    object["priority"].integer()};
}

std::string GameInfo::serialised(int iconLoadTry) const {
  return Json{{"icon_bmp", nullptr},      {"icon_loaded", true},        {"icon_load_try", iconLoadTry},
              {"icon_load_timer", 0},     {"campaign_id", campaign_id}, {"id_game", id_game},
              {"title", title},           {"icon_url", icon_url},       {"icon_last_update", icon_last_update},
              {"market_url", market_url}, {"featured", featured},       {"priority", priority}}
      .dump();
}

// The split is at the first "_", so "12_345_6" leaves "345_6", which is no integer, and gives an
// empty result.
std::string folderOfKey(std::string_view key) {
  const std::size_t joint = key.find('_');
  if (joint == std::string_view::npos) return "";
  const std::string campaign(key.substr(0, joint)), game(key.substr(joint + 1));
  return isInteger(campaign) && isInteger(game) ? campaign + "/" + game + "/" : "";
}

bool isNewVersion(std::string_view received, std::string_view stored) {
  // The first differing digit decides: "12-10" is newer than "12-09" because 1 beats 0 at index 3.
  // Numbers need leading zeros for this, as "9" would beat "10".
  for (std::size_t index = 0; index < received.size(); ++index) {
    if (digitAt(received, index) != digitAt(stored, index)) return digitAt(received, index) > digitAt(stored, index);
  }
  return false;
}

}  // namespace saporia
