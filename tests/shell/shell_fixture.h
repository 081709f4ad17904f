// The shell with its real scenes, among empty levels and a periphery that does only what a test tells it to.
#pragma once

#include <gmock/gmock.h>

#include "content/asset_directory.h"
#include "host/device.h"
#include "host/recorder.h"
#include "shell/mainclass.h"
#include "support/idle_periphery.h"
#include "support/scratch_directory.h"
#include "support/stage_fixture.h"

namespace saporia {

// Counts what the shell asks of it and shows nothing. One counted event is enough to meet the
// conditions, and the controller limit is never reached, so a test steers the prompt through
// `rated` and the number of events.
struct FakeRatingPrompt : RatingPrompt {
  bool areRatingConditionsMet() const override { return events > 0; }
  bool didRateCurrentVersion() const override { return rated; }
  bool isRatingControllerLimitReached() const override { return false; }
  void incrementEventCounter() override { ++events; }
  void showRatingDialog() override { ++dialogs; }

  bool rated = false;
  int events = 0;
  int dialogs = 0;
};

struct FakeAdverts : UnsupportedAdverts {
  bool isSupported() const override { return supported; }
  void showInterstitialAd() override { ++interstitials; }
  // A load that fails is reported from within this call, so the handlers of failedLoad run before
  // it returns. A load that succeeds emits nothing here; `rewarded` stays as the test set it.
  void showRewardAd() override {
    ++rewardRequests;
    if (!rewardLoaded) failedLoad.emit();
  }
  bool didReceiveReward() const override { return rewarded; }
  void setVisibility(bool visible) override { bannerShown = visible; }
  // Null while adverts are unsupported, which is the default; a test that wants the rating prompt
  // has to set `supported` first.
  RatingPrompt* rateBox() override { return supported ? &rating : nullptr; }
  bool networkUnreachable() const override { return offline; }
  void showNoNetworkDialog() override { ++noNetworkDialogs; }

  bool supported = false;
  bool offline = false;
  bool bannerShown = true;
  bool rewardLoaded = true;
  bool rewarded = false;
  int rewardRequests = 0;
  int interstitials = 0;
  int noNetworkDialogs = 0;
  FakeRatingPrompt rating;
};

struct FakeCrossPromotion : IdleCrossPromotion {
  void showMoreGamesApp() override { ++lists; }

  int lists = 0;
};

class ShellTest : public StageTest {
 protected:
  using Names = std::vector<std::string>;

  // Launches the shell and, unless told to stay on the preloader, waits for the start page and its music.
  void launch(bool pastPreloader = true) {
    // A second launch() destroys the running shell before it builds the next, while the device and
    // its stored data live on. Levels come through the virtual makeLevel(), so a derived fixture
    // can supply its own.
    shell.emplace(stage, ShellSetup{device.platform(),
                                    assets,
                                    {loc, sharedLoc},
                                    startUp,
                                    adverts,
                                    crossPromotion,
                                    [this](HostServices& host, int recipe, int level) {
                                      return makeLevel(host, recipe, level);
                                    }});
    if (pastPreloader) tick(181);
  }
  // Ends the level and waits until the curtain is up again.
  void finishLevel() {
    shell->removefun();
    tick(65);
  }
  void leaveAndReturn() {
    stage.setActive(false);
    stage.setActive(true);
  }

  // The dialogs hang beside the shell's own clip rather than in it: "mute_mc" is looked up as
  // "root.mute_mc", but "leaveui.resume_ui" as it stands.
  Clip& clip(const std::string& path) { return root.clip(path.starts_with("leaveui") ? path : "root." + path); }
  // Taps a place, not the clip itself, so whatever lies above the clip there gets the tap.
  void tapOn(const std::string& path) { tap(clip(path).bounds().centre()); }
  std::string screen() const { return recorder.whereabouts().screen; }
  int level() const { return recorder.whereabouts().level; }
  // Sorted, so that the order in which sounds began does not matter. Expected lists must be sorted
  // too, capitals first: "Mixer" comes before "bg2".
  Names playing() const {
    Names ids = recorder.playing();
    std::ranges::sort(ids);
    return ids;
  }

  // The order of these members matters: the device takes the path and the recorder declared above
  // it, and the shell stands last so that it is destroyed before the things it was given.
  ScratchDirectory data;
  Recorder recorder;
  Device device{Settings{}, data.path(), MotionSource::None, log, recorder, recorder};
  Assets assets{findAssetDirectory()};
  Localization loc{log, device.platform().stores, "en", assets.directory + "/strings/game"};
  Localization sharedLoc{log, device.platform().stores, "en", assets.directory + "/strings/game"};
  InstantStartUp startUp;
  FakeAdverts adverts;
  FakeCrossPromotion crossPromotion;
  std::set<int> missingLevels;
  std::string levelFile = "{}";
  std::optional<Mainclass> shell;

  virtual std::unique_ptr<Level> makeLevel(HostServices& host, int recipe, int number) {
    // Looks at the level number alone, so a number in missingLevels yields null for any recipe.
    if (missingLevels.contains(number)) return nullptr;
    return std::make_unique<Level>(
        LevelSetup{stage, host, assets, assets.recipe(recipe), Value::parse(levelFile, "level.yaml")});
  }
};

}  // namespace saporia
