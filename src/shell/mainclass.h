// The root of the game. Its frames are the screens, whose scenes are under assets/ui/; it leads the player from one to
// the next, owns the parts of the shell, and offers their services to levels and to the periphery.
#pragma once

#include "platform/platform.h"
#include "shell/advert_break.h"
#include "shell/labels.h"
#include "shell/level_host.h"
#include "shell/preloader.h"
#include "shell/promotion_handlers.h"
#include "shell/rate_us.h"
#include "shell/screen.h"
#include "shell/select_panel.h"

namespace saporia {

// All that it refers to must last as long as the stage runs.
struct ShellSetup {
  Platform& platform;
  const Assets& assets;
  Labels labels;
  StartUp& startUp;
  Adverts& adverts;
  CrossPromotion& crossPromotion;
  // None if the recipe has no such level.
  std::function<std::unique_ptr<Level>(HostServices&, int recipe, int level)> makeLevel;
};

class Mainclass : public HostServices, private FinaleServices, private ShellServices {
 public:
  // Puts the root, named "root", and the dialogs on the stage, and starts the preloader. Throws `ContentError`.
  Mainclass(Stage& stage, ShellSetup setup);
  // Takes the level away while its host is still there.
  ~Mainclass() override;

  // Goes straight to a level, from any screen.
  void open(int recipe, int level);

  void playSound(const std::string& id) override { sound_.playSound(id); }
  void commonSnd(const std::string& id) override { sound_.playSound(id); }
  void stopCommon() override { sound_.stopCommon(); }
  void removefun() override { levels_.removefun(); }
  ClipHolder* bgClip() override { return levels_.bgClip(); }
  void noteCallback(const std::string& clipClass, int frame, const std::string& callback) override;
  Clip& rootClip(const std::string& name) override { return root_.clip(name); }
  HintOverlay& hintOverlay(const std::string& name) override;
  void setHandCursor(bool on) override { root_.handCursor = on; }
  void overFun(PointerEvent& event) override;
  void outFun(PointerEvent& event) override;
  void writeLabel(TextField& field, const Value& name) override { setup_.labels.write(field, name); }
  FinaleServices& finale() override { return *this; }

 private:
  void markCompleted(int recipe) override { panel_.markCompleted(recipe); }
  void repeatfun5() override { panel_.repeatfun5(); }
  void gotoStartPage() override { show(Screen::StartPage); }
  bool unlocked(int recipe, int category) const override { return progress_.unlocked(recipe, category); }
  void unlock(int recipe, int category) override { progress_.unlock(recipe, category); }
  RewardedAdverts& adMob() override { return setup_.adverts; }
  void setPreloaderActive(bool busy) override { state_.preloaderActive = busy; }
  void activateSound(bool on) override { sound_.activateSound(on); }
  void btnLinkHandler(PointerEvent* press) override;
  void makeRateUsBtn(Clip& button) override { rateUs_.arm(button); }
  void makeKelvora(Clip& place) override { setup_.crossPromotion.makeKelvora(place); }
  void showInterstitialAds() override { setup_.crossPromotion.showInterstitialAds(); }
  Clip& root() override { return root_; }
  Clip& barContent() override { return root_.clip("bar_content"); }

  Value sceneFile(const std::string& name) const;
  Clip& buildRoot(Stage& stage);
  LevelHost::Links levelLinks();
  void startPeriphery();
  void armButtons();

  void show(Screen screen) { root_.gotoAndStop(static_cast<int>(screen)); }
  void enter(Screen screen);
  void enterStartPage();
  void leavePreloader();
  void playfun();
  void modefun1(int recipe);
  void startRecipe(int recipe, int level);

  ShellSetup setup_;
  SceneBuilder scene_;
  Clip& root_;
  RunState state_;
  ProgressStore progress_;
  SoundService sound_;
  AdvertBreak advertBreak_;
  PromotionHandlers promotionHandlers_;
  RateUs rateUs_;
  SelectPanel panel_;
  LevelHost levels_;
  Preloader preloader_;
};

}  // namespace saporia
