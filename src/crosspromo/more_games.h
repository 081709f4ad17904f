// The more-games feature as a whole: the list, its screen, and what is asked of the service and reported to it. Until
// the service has sent a list, opening the screen asks for one, at most every one and a half seconds.
#pragma once

#include "crosspromo/more_games_screen.h"
#include "crosspromo/promo_service.h"

namespace saporia {

class MoreGames {
 public:
  MoreGames(const PromoSetup& setup, PromoService& service);

  // An empty list closes the screen, and keeps it closed until another comes.
  void newGamesListFromServer(Field list);
  void show();
  // Whether the screen was open.
  bool hide() { return screen_.hide(); }

 private:
  void restListRequests();
  void getMoreApps();
  void moreAppSendClick(const GameInfo& game);

  const PromoSetup& setup_;
  PromoService& service_;
  MoreGamesApp list_;
  MoreGamesScreen screen_;
  Scope resting_;
  bool mayAskForList_ = false;
  bool moreGamesEnable_;
  std::string moreGamesAppList_;  // what an impression reports
};

}  // namespace saporia
