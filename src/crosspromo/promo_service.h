// The ten requests to the cross-promotion service (docs/crosspromo.md). Whatever identifies the player is put in only
// if the consent rights allow it as the request is made, and is masked in the log. Nothing is retried.
#pragma once

#include "crosspromo/installed_games.h"
#include "crosspromo/json_fields.h"
#include "platform/url.h"

namespace saporia {

// An answer of the service, shortened and made safe for the log.
std::string excerptOf(std::string_view answer);

// The ids of an interstitial, as they were received.
struct InterstitialIds {
  std::string campaignId, creativeId, gameId;
};

class PromoService {
 public:
  // Not called if the request fails. `answer` is null if `text` is no JSON.
  using Handler = std::function<void(Field answer, const std::string& text)>;

  // `age` is the content rating.
  PromoService(const PromoSetup& setup, const StorageInstalledGames& installedGames, std::string age);

  int master_id = 0;  // given at authentication; every report carries it back

  std::string iconAddress(const std::string& pictureId) const;

  // Also registers the device, if it may be stored.
  void getAuth(Handler handler);
  void getCampaign(Handler handler) { get("campaign/view", listFields(), std::move(handler)); }
  void getMoreApps(Handler handler) { get("campaign/viewMoreapps", listFields(), std::move(handler)); }

  // `campaigns` lists "<campaign>_<game>", joined by commas.
  void moreappsImpression(const std::string& campaigns);
  void moreappsClick(int campaignId, int gameId);
  void interstitialImpression(const InterstitialIds& ids, Handler handler);
  void interstitialClick(const InterstitialIds& ids) { get("sendData/interstitialClick", interstitialFields(ids)); }
  void bannerImpression(const std::string& campaigns);
  void carouselImpression(int campaignId, int gameId);
  void bannerClick(const std::string& gameId, int campaignId, int masterId);

 private:
  bool registerDevice() const;
  std::string deviceId() const;
  std::string installedGames() const;
  Query listFields() const;
  Query interstitialFields(const InterstitialIds& ids) const;
  std::string addressOf(const std::string& route) const;
  void get(const std::string& route, const Query& fields, Handler handler = {});
  void send(HttpRequest request, const std::string& route, const Query& fields, Handler handler);

  const PromoSetup& setup_;
  const StorageInstalledGames& installedGames_;
  std::string key_;
  std::string age_;
  Scope scope_;
};

}  // namespace saporia
