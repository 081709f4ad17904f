/*
 * Ties the game list, its screen and the service together. A list cached from an earlier run lets
 * the screen open at once, while opening it may also ask the service for a newer one. Whatever
 * list the service sends decides whether the screen may open, and supplies the text that
 * impressions report.
 */
#include "crosspromo/more_games.h"

#include <nlohmann/json.hpp>

#include "platform/comma_list.h"

namespace saporia {
namespace {

constexpr double kRestMilliseconds = 1500;

std::string impressionListOf(Field list) {
  std::vector<std::string> keys;
  for (const Field game : list["games"].items())
    keys.push_back(game["campaign_id"].text("null") + "_" + game["id_game"].text("null"));
  return joinedByCommas(keys);
}

}  // namespace

MoreGames::MoreGames(const PromoSetup& setup, PromoService& service)
    : setup_(setup),
      service_(service),
      list_(setup),
      screen_(setup, list_, [this](const GameInfo& game) { moreAppSendClick(game); }),
      resting_(setup.stage),
      moreGamesEnable_(list_.size() > 0) {
  restListRequests();
}

void MoreGames::restListRequests() {
  mayAskForList_ = false;
  resting_.after(kRestMilliseconds, [this] { mayAskForList_ = true; });
}

void MoreGames::newGamesListFromServer(Field list) {
  // Stops the timer that would set the flag again, so no later opening asks once a list has come.
  resting_.clear();
  mayAskForList_ = false;
  list_.newGamesListFromServer(list);
  moreGamesAppList_ = impressionListOf(list);
  moreGamesEnable_ = !list.games().empty();
  if (!moreGamesEnable_) hide();
}

void MoreGames::getMoreApps() {
  restListRequests();
  service_.getMoreApps([this](Field answer, const std::string& text) {
    if (answer["games"].isList()) return newGamesListFromServer(answer);
    // An answer without a list ends the asking too. A failed request never calls this handler, so
    // the timer runs on and a later opening may ask again.
    resting_.clear();
    mayAskForList_ = false;
    setup_.log("KelVora.getMoreApps: " + excerptOf(text));
  });
}

void MoreGames::show() {
  if (mayAskForList_) getMoreApps();
  if (!moreGamesEnable_) return;
  screen_.show();
  service_.moreappsImpression(moreGamesAppList_);
}

void MoreGames::moreAppSendClick(const GameInfo& game) {
  if (setup_.followLink(game.market_url, setup_.DISPACHER.moreAppsClicked))
    service_.moreappsClick(game.campaign_id, game.id_game);
}

}  // namespace saporia
