/*
 * Builds the requests to the cross-promotion service and passes them all through one sending
 * function. The public calls gather their fields with helpers that put "null" where consent
 * withholds a value. Sending logs a masked copy, limits the size of the answer and gives the
 * parsed answer to the handler, if there is one. Reports read the master id as they are built, so
 * it has to be set from the authentication answer before the first of them.
 */
#include "crosspromo/promo_service.h"

#include <nlohmann/json.hpp>

namespace saporia {
namespace {

using std::to_string;

constexpr std::size_t kLongestAnswer = 1 << 20;  // a larger answer is refused, so that none can use up the memory
constexpr std::size_t kLongestExcerpt = 200;
constexpr const char* kMissing = "null";

Query masked(Query fields) {
  for (auto& [name, value] : fields) {
    // Works on a copy, so the request keeps the real value. A "null" is left as it is, which lets
    // the log show that no id was sent.
    if ((name == "udid" || name == "device_id") && value != kMissing) value = "masked";
  }
  return fields;
}

}  // namespace

std::string excerptOf(std::string_view answer) {
  std::string excerpt(answer.substr(0, kLongestExcerpt));
  // Replaces each byte outside printable ASCII, line breaks included, so an answer stays on one
  // log line. A letter that takes two bytes in UTF-8 becomes two question marks.
  std::ranges::replace_if(
      excerpt, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, '?');
  return excerpt;
}

PromoService::PromoService(const PromoSetup& setup, const StorageInstalledGames& installedGames, std::string age)
    : setup_(setup),
      installedGames_(installedGames),
      key_(setup.platform.settings.gameKey),
      age_(std::move(age)),
      scope_(setup.stage) {}

std::string PromoService::iconAddress(const std::string& pictureId) const {
  return addressOn(setup_.platform.settings.promoUrl, "images/uploads/" + pictureId);
}

std::string PromoService::addressOf(const std::string& route) const {
  return addressOn(setup_.platform.settings.promoUrl, "index.php?r=" + route);
}

// Whether this is the device's first registration.
bool PromoService::registerDevice() const {
  // Without the storage right nothing is read or written, and the device does not count as newly
  // registered.
  if (!setup_.rights.storageSupported()) return false;
  ObjectStore& store = setup_.platform.stores.open("KelVora_data");
  const std::optional<std::string>& trackingId = setup_.rights.getTrackingId();
  // The missing key is what marks a first registration, so this must be asked before the write
  // below.
  const bool install = !store.has("UDID");
  if (install) setup_.log("Registered Device");
  // After the first time the store is written only when the tracking id differs from the stored
  // one; an id that is no longer there is replaced by null.
  if (install || store.text("UDID") != trackingId) {
    store.data()["UDID"] = trackingId ? Json(*trackingId) : Json();
    store.flush();
  }
  return install;
}

std::string PromoService::deviceId() const {
  // Two cases give "null" here: the right is withheld, or there is no tracking id.
  return setup_.rights.measureAdPerformanceSupported() ? setup_.rights.getTrackingId().value_or(kMissing) : kMissing;
}

std::string PromoService::installedGames() const {
  return setup_.rights.selectPersonalisedAdsSupported() ? installedGames_.istalledGames() : kMissing;
}

Query PromoService::listFields() const { return {{"key", key_}, {"installed_games", installedGames()}, {"age", age_}}; }

Query PromoService::interstitialFields(const InterstitialIds& ids) const {
  return {{"id_campaign", ids.campaignId},
          {"master_id", to_string(master_id)},
          {"interstitial_creative_id", ids.creativeId},
          {"game_id", ids.gameId},
          {"key", key_},
          {"device_id", deviceId()}};
}

void PromoService::getAuth(Handler handler) {
  // Building these fields registers the device, which happens even if the request is then dropped
  // for want of a service address. Once the id is stored, a further call reports the install as
  // "false".
  const Query fields{{"key", key_},
                     {"install", registerDevice() ? "true" : "false"},
                     {"udid", deviceId()},
                     {"instantiate", "true"},
                     {"installed_games", installedGames()},
                     {"age", age_}};
  get("getAuth/index", fields, std::move(handler));
}

void PromoService::moreappsImpression(const std::string& campaigns) {
  get("sendData/moreappsImpression",
      {{"id_campaigns", campaigns}, {"master_id", to_string(master_id)}, {"device_id", deviceId()}});
}

void PromoService::moreappsClick(int campaignId, int gameId) {
  get("sendData/moreappsClick", {{"id_campaign", to_string(campaignId)},
                                 {"game_id", to_string(gameId)},
                                 {"master_id", to_string(master_id)},
                                 {"device_id", deviceId()}});
}

void PromoService::interstitialImpression(const InterstitialIds& ids, Handler handler) {
  // The click sends this same set; only the impression adds the rating and the installed games.
  Query fields = interstitialFields(ids);
  fields.emplace_back("age", age_);
  fields.emplace_back("installed_games", installedGames());
  get("sendData/interstitialImpression", fields, std::move(handler));
}

void PromoService::bannerImpression(const std::string& campaigns) {
  get("sendData/impression",
      {{"id_campaigns", campaigns}, {"master_id", to_string(master_id)}, {"device_id", deviceId()}},
      [this](Field, const std::string& text) { setup_.log("Impression: " + excerptOf(text)); });
}

// Shares its route with the banner impression, but names one campaign and its game in separate
// fields instead of a joined list.
void PromoService::carouselImpression(int campaignId, int gameId) {
  get("sendData/impression", {{"id_campaign", to_string(campaignId)},
                              {"master_id", to_string(master_id)},
                              {"device_id", deviceId()},
                              {"game_id", to_string(gameId)}});
}

// Reports the master id that the caller passes, where the other reports use the member.
void PromoService::bannerClick(const std::string& gameId, int campaignId, int masterId) {
  // The service expects the campaign under the name `creative_id` here.
  const Query fields{{"id_game", gameId},
                     {"device_id", deviceId()},
                     {"creative_id", to_string(campaignId)},
                     {"master_id", to_string(masterId)}};
  const std::string route = "sendData/click";
  // The fields travel beside the address here, whereas get() appends them to it.
  send({addressOf(route), encodedQuery(fields)}, route, fields, {});
}

void PromoService::get(const std::string& route, const Query& fields, Handler handler) {
  // The address already holds a question mark before the route, so the fields follow an ampersand,
  // as in index.php?r=getAuth/index&key=...
  send({addressOf(route) + "&" + encodedQuery(fields)}, route, fields, std::move(handler));
}

void PromoService::send(HttpRequest request, const std::string& route, const Query& fields, Handler handler) {
  // With no service address set, every request ends here, unlogged and without a call to its
  // handler.
  if (setup_.platform.settings.promoUrl.empty()) return;
  setup_.log(route + " " + encodedQuery(masked(fields)));
  request.sizeLimit = kLongestAnswer;
  setup_.platform.http.send(scope_, request, [this, route, handler = std::move(handler)](const HttpAnswer& text) {
    // A failure is only logged. A caller that wants to try again needs a timer of its own, as
    // MoreGames has.
    if (!text) return setup_.log(route + " failed");
    // Reports without a handler stop here, so their answers are not even parsed.
    if (!handler) return;
    const Json answer = parseJson(*text);
    handler(answer, *text);
  });
}

}  // namespace saporia
