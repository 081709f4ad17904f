// The real start-up, adverts and cross-promotion on a real device, around a shell that only notes its busy flag. Link
// `host`.
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "ads/advert_services.h"
#include "content/asset_directory.h"
#include "crosspromo/kel_vora.h"
#include "host/device.h"
#include "host/recorder.h"
#include "support/scratch_directory.h"

namespace saporia {

class PeripheryTest : public testing::Test {
 protected:
  using Names = std::vector<std::string>;

  struct Run : ShellServices {
    Run(Platform& platform, const Assets& assets)
        : stage(platform.log, platform.textMeasurer),
          game(stage.root().make<Clip>("root")),
          loc(platform.log, platform.stores, "en", assets.directory + "/strings/game"),
          bootUp(stage, platform, assets.pantry.props()),
          promo(stage, platform, assets, bootUp),
          adverts(platform, assets, {loc, loc}, bootUp, [this] { ++networkReturns; }) {
      game.make<Clip>("bar_content", 2);
      bootUp.init(*this);
      adverts.init(*this);
      promo.init(*this);
    }

    Clip& root() override { return game; }
    Clip& barContent() override { return game.clip("bar_content"); }
    void setPreloaderActive(bool active) override { busy = active; }

    Stage stage;
    Clip& game;
    Localization loc;
    BootUp bootUp;
    KelVora promo;
    AdvertServices adverts;
    bool busy = false;
    int networkReturns = 0;
  };

  PeripheryTest() { settings.language = "en"; }
  void TearDown() override { EXPECT_EQ(log.errorCount(), 0) << log.lastError(); }

  // Made at its first use, with `settings` as they are then.
  Device& device() {
    if (!device_) device_.emplace(settings, data.path(), MotionSource::None, log, recorder_, recorder_);
    return *device_;
  }
  Files& files() { return device().platform().files; }

  // Starts anew, as a player whose consent has left `globals` behind, and ticks until start-up is over.
  void launch() {
    run.reset();
    events.clear();
    device().platform().stores.closeAll();
    device().platform().stores.open("kelEU").data() = {{"level", globals}, {"defaultSettingsData", "popup_group:{}"}};
    run.emplace(device().platform(), assets_);
    tick(5);
    ASSERT_TRUE(run->bootUp.isInit());
  }
  // Has the signal noted in `events`.
  void note(Signal<>& signal, const std::string& name) {
    signal.connect(run->game, "note", [this, name](Event&) { events.push_back(name); });
  }
  // Makes the player a European who has allowed the purposes marked "1".
  void allowPurposes(const std::string& flags) {
    globals.update({{"str_country", "EU"}, {"int_fundingchoice", 1}, {"int_skip_fundingchoice", 1}});
    device().application().setDefault(kPublisherConsentKey, flags);
    device().application().setDefault(kLegitimateInterestsKey, flags);
  }

  Stage& stage() { return run->stage; }
  void tick(int count = 1) {
    for (int done = 0; done < count; ++done) stage().tick();
  }
  template <class T = Node>
  T& node(const std::string& path) {
    return stage().root().child<T>(path);
  }
  bool showing(const std::string& path) { return stage().root().find(path) && node(path).showing(); }
  void tap(const std::string& path) {
    stage().press(node(path).bounds().centre());
    stage().release();
  }

  Settings settings;
  nlohmann::json globals{{"int_agree", 1}, {"int_iba", 1}};
  ScratchDirectory data;
  std::string logged;
  Log log{[this](Log::Severity, const std::string& line) { logged += line + "\n"; }};
  Names events;

 private:
  Recorder recorder_;
  Assets assets_{findAssetDirectory()};
  std::optional<Device> device_;

 protected:
  std::optional<Run> run;  // last, for it refers to all the others
};

}  // namespace saporia
