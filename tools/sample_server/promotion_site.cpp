/*
 * Answers the game's promotion requests from games.json and serves the pictures they point to.
 * addPromotionRoutes hands /index.php to one PromotionService, which the route's lambda keeps
 * alive and which picks its answer by the start of the target. The site's data doesn't change
 * after it is loaded. The two counters do, and they are atomic because routes run on the server's
 * threads.
 */
#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "sample_server/sample_site.h"

namespace saporia {
namespace {

using Json = nlohmann::json;
using Answer = SampleServer::Answer;
using Request = SampleServer::Request;

constexpr int kGamesPerBanner = 3;

// Each banner and each interstitial goes on through the games from where the last one stopped.
class PromotionService {
 public:
  explicit PromotionService(std::string address) : address_(std::move(address)) {}

  Json answer(const std::string& target) {
    // The closing & keeps campaign/view from also matching campaign/viewMoreapps. A target that
    // ends right after its route matches none and gets the bare ok below.
    const auto asks = [&target](const std::string& route) { return target.starts_with("/index.php?r=" + route + "&"); };
    if (asks("getAuth/index")) return authentication();
    if (asks("campaign/view")) return banners();
    if (asks("campaign/viewMoreapps")) return moreapps();
    if (asks("sendData/interstitialImpression")) return {{"result", "ok"}, {"interstitials", interstitials()}};
    return {{"result", "ok"}};
  }

 private:
  std::string pictureAddress(const std::string& file) const { return address_ + "/images/uploads/" + file; }

  // The fields that every kind of list has.
  Json entryOf(const Json& game) const {
    // The id is put in as JSON text, so the number 12 gives /store/12, which the /store/ route
    // below serves.
    return {{"campaign_id", game["campaign"]}, {"market_url", address_ + "/store/" + game["id"].dump()}};
  }

  Json authentication() {
    Json answer = site_["authentication"];
    // This answer carries all three lists, so it moves both counters on just as separate requests
    // would.
    answer.update({{"banners", banners()}, {"moreapps", moreapps()}, {"interstitials", interstitials()}});
    return answer;
  }

  Json banners() {
    Json games;
    for (int count = 0; count < kGamesPerBanner; ++count) {
      // With 5 games the first banner takes 0, 1 and 2 and the next one 3, 4 and 0. A list of
      // fewer than three repeats games within a banner.
      const Json& game = site_["games"][nextInBanner_++ % site_["games"].size()];
      games.push_back(entryOf(game));
      games.back().update({{"game_id", game["id"]}, {"name", game["title"]}, {"icon", game["icon"]}});
    }
    return {{"total", games.size()}, {"games", games}};
  }

  Json moreapps() const {
    Json games;
    for (const Json& game : site_["games"]) {
      games.push_back(entryOf(game));
      // The entry is already in the list when its size is taken, so priorities count from 1.
      games.back().update({{"id_game", game["id"]},
                           {"title", game["title"]},
                           {"icon_url", pictureAddress(game["icon"])},
                           {"icon_last_update", "2026-01-01 00:00:00"},
                           {"priority", games.size()},
                           {"featured", game.value("featured", 0)}});
    }
    return {{"total", games.size()}, {"games", games}};
  }

  Json interstitials() {
    std::vector<Json> advertised;
    std::ranges::copy_if(site_["games"], std::back_inserter(advertised),
                         [](const Json& game) { return game.contains("poster"); });
    // At least one game must have a poster, or the modulo would divide by zero.
    const Json& game = advertised[nextPoster_++ % advertised.size()];
    const Json creative{{"ratio", 125}, {"creative_url", pictureAddress(game["poster"])}};
    Json entry = entryOf(game);
    // Json::array is spelled out because plain braces around a single object may be read as that
    // object and not as a list of one.
    entry.update({{"game_id", game["id"]}, {"interstitial_creative_id", 1}, {"creative_set", Json::array({creative})}});
    return {{"games", Json::array({entry})}, {"frame_template", site_["frame_template"]}};
  }

  const std::string address_;
  const Json site_ = Json::parse(sampleFile("games.json"));
  std::atomic<std::size_t> nextInBanner_ = 0;
  std::atomic<std::size_t> nextPoster_ = 0;
};

}  // namespace

void addPromotionRoutes(SampleServer& server) {
  // The server is bound by now, so the address holds the real port even if 0 was asked for.
  const auto service = std::make_shared<PromotionService>(server.address());
  server.route("/index.php", [service](const Request& request) {
    return Answer{service->answer(request.target).dump(), "application/json"};
  });
  server.serve("/store/", {"This is where the store would offer the game."});
  // The pictures are read into memory here, so a changed file shows only after a restart. Whatever
  // doesn't end in .png is sent as JPEG.
  for (const auto& file : std::filesystem::directory_iterator(SAPORIA_SAMPLE_SITE "/images")) {
    const std::string name = file.path().filename();
    server.serve("/images/uploads/" + name,
                 {sampleFile("images/" + name), name.ends_with(".png") ? "image/png" : "image/jpeg"});
  }
}

}  // namespace saporia
