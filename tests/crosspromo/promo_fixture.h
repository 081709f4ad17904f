// The cross-promotion client against the sample server, over real sockets.
#pragma once

#include <ranges>

#include "sample_server/sample_site.h"
#include "support/periphery_fixture.h"

namespace saporia {

class PromoTest : public PeripheryTest {
 protected:
  static constexpr const char* kCarousel = "root.houseBanner.carousel.bannerMc.";

  PromoTest() {
    addPromotionRoutes(server);
    settings.promoUrl = server.address();
    settings.gameKey = "ownkey";
    settings.os = "AND";
    settings.advertisingId = "my id&1";
    globals["str_content_rating"] = "PG";
  }

  KelVora& promo() { return run->promo; }

  // Lets every request that is under way end, and delivers the answers.
  void exchange(int rounds = 1) {
    for (int round = 0; round < rounds; ++round) {
      device().http().wait(std::chrono::seconds(60));
      tick();
    }
  }
  // Launches, initialises the client and delivers the authentication and the pictures that it asks for at once.
  void connect() {
    launch();
    note(promo().moreAppsClicked, "moreAppsClicked");
    note(promo().moreAppsDismissed, "moreAppsDismissed");
    note(promo().bannerClicked, "bannerClicked");
    note(promo().interstitialClicked, "interstitialClicked");
    note(promo().interstitialDisplayed, "interstitialDisplayed");
    note(promo().interstitialDismissed, "interstitialDismissed");
    promo().initByEvent();
    exchange(8);  // large pictures come one a tick
  }
  void showBanner(const Rect& box = {0, 0, 780, 300}) {
    promo().show(run->game, layoutFilling(box));
    exchange(6);
  }
  void showInterstitial() {
    promo().showInterstitialAds();
    exchange(40);
  }

  // From now on the service gives this answer to every request.
  void answerWith(const Json& answer) { server.serve("/index.php", {answer.dump()}); }
  // A small authentication answer, for a test to change.
  Json authentication(int games = 2) const {
    Json list{{"total", games}, {"games", Json::array()}};
    for (int id = 1; id <= games; ++id) {
      list["games"].push_back({{"campaign_id", 5},
                               {"id_game", id},
                               {"game_id", id},
                               {"title", "Game " + std::to_string(id)},
                               {"name", "Game " + std::to_string(id)},
                               {"icon", "taco-tumble.png"},
                               {"icon_url", picture("taco-tumble.png")},
                               {"icon_last_update", "2026-01-01"},
                               {"market_url", "market://" + std::to_string(id)},
                               {"featured", 0}});
    }
    Json interstitials = Json::parse(R"({"games": [{"market_url": "market://poster", "creative_set": [{"ratio": 100}]}],
        "frame_template": {"fill_width": 50, "fill_height": 50, "x_align": "center", "y_align": "center", "btn_close_x": 100}})");
    interstitials["games"][0]["creative_set"][0]["creative_url"] = picture("sundae-skies-poster.jpg");
    return {
        {"success", true}, {"master_id", 9}, {"banners", list}, {"moreapps", list}, {"interstitials", interstitials}};
  }
  std::string picture(const std::string& name) const { return server.address() + "/images/uploads/" + name; }

  // The fields of each request on a route, as they were sent.
  Names sent(const std::string& route) {
    exchange();
    const std::string prefix = "/index.php?r=" + route;
    Names fields;
    for (const auto& request : server.requests(prefix)) {
      const std::string rest = request.target.substr(prefix.size());
      if (rest.empty()) fields.push_back(request.method + " " + request.body);
      if (rest.starts_with('&')) fields.push_back(rest.substr(1));
    }
    return fields;
  }
  // The titles that the more-games screen has in its buttons, from the top down.
  Names listed() {
    std::map<double, std::string> titles;
    for (const auto& button : node("moreGames.list").children()) {
      const bool inSight = button->visible && button->bounds().overlaps({0, 93, 1280, 675});
      if (inSight) titles[button->y] = button->child<TextField>("txtTitle").text();
    }
    const auto inOrder = std::views::values(titles);
    return {inOrder.begin(), inOrder.end()};
  }

  SampleServer server;
};

}  // namespace saporia
