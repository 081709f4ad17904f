#include "crosspromo/promo_fixture.h"
#include "platform/prefixed_text.h"

namespace saporia {
namespace {

using testing::HasSubstr;
using testing::Not;

// A native side that answers from a table, and notes each context it makes.
class TableExtensions : public NativeExtensions {
 public:
  struct Context : NativeContext {
    explicit Context(const std::map<std::string, std::string>& answers) : answers(answers) {}
    std::optional<std::string> call(const std::string& function, const std::string& argument) override {
      const auto answer = answers.find(function + "(" + argument + ")");
      return answer == answers.end() ? std::nullopt : std::optional(answer->second);
    }
    const std::map<std::string, std::string>& answers;
  };

  std::unique_ptr<NativeContext> createContext(const std::string& id) override {
    ids.push_back(id);
    return present ? std::make_unique<Context>(answers) : nullptr;
  }

  bool present = true;
  std::map<std::string, std::string> answers;
  std::vector<std::string> ids;
};

TEST(Kelvora, TheWrapperIsMadeOnceUntilDisposedAndFallsBackOnlyForItsVersionAndImplementation) {
  using testing::ThrowsMessage;
  TableExtensions native;
  native.answers = {{"isSupported()", "true"}, {"deviceUniqueId(vendor)", "v-1"}, {"deviceUniqueId(ad)", "a-1"}};
  Kelvora wrapper(&native);
  KelvoraExtension& first = wrapper.service();
  EXPECT_EQ(&wrapper.service(), &first);
  wrapper.init("key");
  EXPECT_TRUE(wrapper.isSupported());
  EXPECT_EQ(native.ids, std::vector<std::string>{"com.kelvora.Plugin"});
  EXPECT_EQ(std::tuple(first.uniqueId(), first.uniqueId("ad")), std::tuple("v-1", "a-1"));
  EXPECT_EQ(std::tuple(first.version(), first.nativeVersion(), first.implementation()),
            std::tuple("1.1.129", "0", "unknown"));
  EXPECT_THAT([&] { KelvoraExtension({}, &native); },
              ThrowsMessage<SingleInstanceError>(
                  "The singleton has already been created. Use Kelvora.service to access the functionality"));

  native.answers = {{"version()", "2.0"}, {"implementation()", "phone"}};
  wrapper.dispose();
  KelvoraExtension& second = wrapper.service();
  EXPECT_EQ(native.ids.size(), 2);
  EXPECT_EQ(std::tuple(second.nativeVersion(), second.implementation()), std::tuple("2.0", "phone"));
  EXPECT_THROW(second.uniqueId(), ExtensionError);
  EXPECT_THROW(second.isSupported(), ExtensionError);

  native.present = false;
  wrapper.dispose();
  for (int use = 0; use < 2; ++use) {
    EXPECT_THAT([&] { wrapper.init(); },
                ThrowsMessage<ExtensionError>("The native extension context could not be created"));
  }
  EXPECT_EQ(native.ids.size(), 4);
}

TEST_F(PromoTest, WithoutTheNativeExtensionTheClientSaysSoAndStillAuthenticates) {
  device().platform().extensions = nullptr;
  connect();
  EXPECT_THAT(logged, HasSubstr("ERROR::The native extension context could not be created"));
  EXPECT_EQ(sent("getAuth/index").size(), 1);
}

TEST_F(PromoTest, EachAuthenticationNotesWhetherTheDeviceIsKnownButNeverItsIdentifier) {
  TableExtensions native;
  native.answers = {{"isSupported()", "true"}, {"deviceUniqueId(vendor)", "secret-id"}};
  device().platform().extensions = &native;
  connect();
  exchange(180);
  promo().hndNewWork();
  exchange(2);
  EXPECT_EQ(sent("getAuth/index").size(), 2);
  std::size_t notes = 0;
  for (std::size_t at = 0; (at = logged.find("with the device's identifier masked", at)) != logged.npos; ++at) ++notes;
  EXPECT_EQ(notes, 2);
  EXPECT_THAT(logged, Not(HasSubstr("secret-id")));
  run.reset();  // before `native`
}

TEST_F(PromoTest, AllTenRequestsCarryTheirFieldsInOrder) {
  const std::string deviceId = "device_id=my%20id%261", lists = "key=ownkey&installed_games=ownkey&age=PG";
  connect();
  EXPECT_EQ(sent("getAuth/index"),
            Names{"key=ownkey&install=true&udid=my%20id%261&instantiate=true&installed_games=ownkey&age=PG"});

  showBanner();
  tap(kCarousel + std::string("icoCont"));
  EXPECT_EQ(sent("campaign/view"), Names{lists});
  EXPECT_EQ(sent("sendData/impression"), Names{"id_campaign=11&master_id=7&" + deviceId + "&game_id=101"});
  EXPECT_EQ(sent("sendData/click"), Names{"POST id_game=101&" + deviceId + "&creative_id=11&master_id=7"});

  promo().showMoreGamesApp();
  tap("moreGames.list.button1");
  EXPECT_EQ(sent("sendData/moreappsImpression"),
            Names{"id_campaigns=11_101,12_102,13_103,14_104,15_105,16_106,17_107,18_108,19_109,20_110&master_id=7&" +
                  deviceId});
  EXPECT_EQ(sent("sendData/moreappsClick"), Names{"id_campaign=12&game_id=102&master_id=7&" + deviceId});

  showInterstitial();
  tap("houseInterstitial.panel.creative");
  const std::string poster = "id_campaign=11&master_id=7&interstitial_creative_id=1&game_id=101&key=ownkey&" + deviceId;
  EXPECT_EQ(sent("sendData/interstitialImpression"), Names{poster + "&age=PG&installed_games=ownkey"});
  EXPECT_EQ(sent("sendData/interstitialClick"), Names{poster});
  EXPECT_EQ(events, (Names{"bannerClicked", "moreAppsClicked", "interstitialDisplayed", "interstitialClicked",
                           "interstitialDismissed"}));
  const std::string store = server.address() + "/store/";
  EXPECT_EQ(device().links().opened, (Names{store + "101", store + "102", store + "101"}));

  Json answer = authentication();
  answer["banner_version"] = 1;
  answerWith(answer);
  connect();
  showBanner();
  EXPECT_THAT(sent("getAuth/index").back(), HasSubstr("install=false"));
  EXPECT_EQ(sent("sendData/impression").back(), "id_campaigns=5_1,5_2&master_id=9&" + deviceId);

  answerWith({{"success", false}});
  connect();
  tick(45);
  promo().showMoreGamesApp();
  EXPECT_EQ(sent("campaign/viewMoreapps"), Names{lists});
  EXPECT_THAT(logged, HasSubstr("Cant't load the KelVora API"));
  EXPECT_THAT(logged, Not(HasSubstr("my%20id")));
}

TEST_F(PromoTest, WithoutTheRightsNothingIdentifiesThePlayerAndOnlyPicturesAreKept) {
  allowPurposes("0000000000");
  connect();
  exchange(60);
  promo().showMoreGamesApp();
  EXPECT_EQ(sent("getAuth/index"),
            Names{"key=ownkey&install=false&udid=null&instantiate=true&installed_games=null&age=PG"});
  EXPECT_THAT(sent("sendData/moreappsImpression").at(0), testing::EndsWith("device_id=null"));
  for (const char* path : {"documents", "user", "halvery", "stores/KelVora_data.json"})
    EXPECT_FALSE(files().exists(path)) << path;
  EXPECT_EQ(files().list("kelvora/interstitialAds/images").size(), 1);
}

TEST_F(PromoTest, ANetworkChangeAuthenticatesAgainOnlyAfterSixSeconds) {
  connect();
  tick(170);
  device().reachability().change(true);
  tick(10);
  EXPECT_EQ(sent("getAuth/index").size(), 1);
  device().reachability().change(true);
  tick();
  EXPECT_EQ(sent("getAuth/index").size(), 2);
}

TEST_F(PromoTest, ARefusedLinkIsNeitherAnnouncedNorReported) {
  Json answer = authentication();
  for (const char* list : {"banners", "moreapps", "interstitials"})
    answer[list]["games"][0]["market_url"] = "file:///bin/sh";
  answerWith(answer);
  connect();
  showBanner();
  tap(kCarousel + std::string("icoCont"));
  promo().showMoreGamesApp();
  tap("moreGames.list.button0");
  showInterstitial();
  tap("houseInterstitial.panel.creative");
  EXPECT_EQ(events, (Names{"interstitialDisplayed", "interstitialDismissed"}));
  EXPECT_EQ(device().links().opened, Names{});
  for (const char* route : {"click", "moreappsClick", "interstitialClick"})
    EXPECT_EQ(sent("sendData/" + std::string(route)), Names{});
}

// Every value of a full answer is spoilt in turn, in several ways, and then the whole text is.
TEST_F(PromoTest, NoAnswerCrashesTheGameOrTrapsThePlayer) {
  Json sound = authentication(1);
  sound["interstitials"]["frame_template"] = Json::parse(sampleFile("games.json"))["frame_template"];
  Names answers{"",
                "[]",
                "<html>",
                sound.dump().substr(0, 300),
                std::string(2 << 20, ' ') + sound.dump(),
                R"({"success":true,"interstitials":)" + std::string(200000, '[') + std::string(200000, ']') + "}"};
  const Json leaves = sound.flatten();
  for (const Json& spoilt : {Json(), Json(-1e300), Json(1e300), Json("../../\\<b>\u0001" + std::string(3000, 'x')),
                             Json::array({Json::object()})}) {
    for (const char* part :
         {"/banners/games/", "/moreapps/games/", "/interstitials/games/", "/interstitials/frame_template/", "/total"}) {
      Json answer = sound;
      for (const auto& leaf : leaves.items()) {
        if (leaf.key().find(part) != std::string::npos && !leaf.key().ends_with("/type"))
          answer[Json::json_pointer(leaf.key())] = spoilt;
      }
      answers.push_back(answer.dump());
    }
  }

  Renderer renderer;
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer.substr(0, 1500));
    server.serve("/index.php", {answer});
    connect();
    showBanner();
    promo().showMoreGamesApp();
    showInterstitial();
    renderer.draw(stage().root());
    if (showing("houseInterstitial")) {
      const Rect close = node("houseInterstitial.panel.close_btn").bounds();
      EXPECT_TRUE(kStageBox.contains(close.centre()) && close.width >= 40);
      tap("houseInterstitial.panel.close_btn");
      tick(60);
    }
    if (showing("moreGames")) tap("moreGames.mcHead.btnClose");
    EXPECT_EQ(stage().root().children().size(), 1);
    EXPECT_TRUE(run->game.visible);
  }
}

class InstalledGamesTest : public PromoTest {
 protected:
  static constexpr const char* kFile = "halvery/installedList/installedGames.str";

  std::optional<std::string> stored(const std::string& place) { return readPrefixedText(files(), place + kFile); }
  std::string reported() {
    const std::string fields = sent("getAuth/index").back();
    const std::size_t start = fields.find("installed_games=") + 16;
    return fields.substr(start, fields.find('&', start) - start);
  }
};

TEST_F(InstalledGamesTest, ListsAreMergedFromEveryPlaceAndSiblingsAreFoundBySoundIdsOnly) {
  writePrefixedText(files(), kFile, "aaa,x,bbb");
  writePrefixedText(files(), kUserDirectory + std::string(kFile), "aaa,ccc");
  files().write("external/org.example.sibling/files/save", "");
  globals["str_app_ids"] = "org.example.saporia,org.example.sibling,org.example.absent,..,,org.example.sibling/files";
  globals["str_keys"] = "ownkey,sibling,absent,parent,empty,nested";
  connect();
  const std::string all = "bbb,aaa,ccc,ownkey,sibling";
  EXPECT_EQ(reported(), all);
  for (const char* place : {kApplicationStorage, kDocumentsDirectory, kUserDirectory}) EXPECT_EQ(stored(place), all);
}

TEST_F(InstalledGamesTest, WithOnlyOneOfItsRightsTheSharedListStaysAsItWas) {
  writePrefixedText(files(), kFile, "aaa");
  for (const auto& [purposes, expected] : {std::pair{"1110111111", "null"}, {"1101111111", "aaa"}}) {
    allowPurposes(purposes);
    connect();
    EXPECT_EQ(reported(), expected);
    EXPECT_EQ(stored(kApplicationStorage), "aaa");
  }
}

TEST_F(InstalledGamesTest, OnApplesSystemsTheListLivesInTheAppGroup) {
  settings.os = "MAC";
  files().write("stores/group.halvery.json", R"({"installedGames": "aaa"})");
  connect();
  EXPECT_EQ(device().platform().appGroup->value("installedGames"), "aaa,ownkey");
  EXPECT_EQ(stored(kApplicationStorage), std::nullopt);
}

}  // namespace
}  // namespace saporia
