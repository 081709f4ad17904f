/*
 * Joins the parts of the shell and moves the player between screens. `show` changes the root's
 * frame, and the view added in the constructor answers with `enter`, which does the work of the
 * new screen. Buttons, the preloader and the level links all end in such a change of frame, some
 * of them after an advert break. `RunState` is shared with the dialogs, the preloader, the advert
 * break and the promotion handlers.
 */
#include "shell/mainclass.h"

#include "levels/hint_overlay.h"
#include "localization/language_chooser.h"
#include "shell/glow.h"
#include "shell/leave_ui.h"

namespace saporia {
namespace {

// Where the buttons belong; levels move them.
constexpr Point kMusicToggleHome{1211, 66};
constexpr Point kEffectsToggleHome{1083, 61};
constexpr Point kMoreGamesHome{110, 56};
constexpr double kCrowdedButtonScale = 0.66;

// A last level puts the toggles on either side of the more-games button. While that shows, all three shrink to fit.
void keepButtonsApart(Clip& root) {
  Node& moreGames = root.child("more_btn");
  Node& effects = root.child("sound_mc");
  // With the buttons at home 1083 is not less than 110, so they keep full size. Once a level has
  // moved the effects toggle to the left of a visible more-games button, all three go to 0.66.
  const bool crowded = moreGames.present && moreGames.visible && effects.x < moreGames.x;
  for (Node* button : {&moreGames, &effects, &root.child("mute_mc")})
    button->setScale(crowded ? kCrowdedButtonScale : 1);
}

}  // namespace

Mainclass::Mainclass(Stage& stage, ShellSetup setup)
    : setup_(std::move(setup)),
      scene_(setup_.assets.pantry, nullptr, [this](TextField& field, const Value& name) { writeLabel(field, name); }),
      root_(buildRoot(stage)),
      progress_(setup_.platform.stores),
      sound_(root_, {setup_.platform.audio, setup_.assets.sounds, stage.log()}),
      advertBreak_(stage, setup_.adverts, sound_, state_),
      promotionHandlers_(stage, setup_.crossPromotion, setup_.adverts, sound_, state_),
      rateUs_(setup_.adverts, root_.clip("rateus_btn")),
      panel_(root_.clip("select_mc"), setup_.assets, progress_, sound_, [this](int recipe) { modefun1(recipe); }),
      levels_(root_, setup_.assets, levelLinks()),
      preloader_(Mainclass::barContent(), state_, setup_.startUp, setup_.crossPromotion, [this] { leavePreloader(); }) {
  // Made on the stage's root after the game's own root, not inside it, so a change of screen does
  // not touch the dialogs.
  stage.root().make<LeaveUi>(scene_, sceneFile("dialogs"), state_, sound_, setup_.adverts, setup_.crossPromotion);
  armButtons();
  root_.addView([this](Clip&, int) { enter(screenOf(root_)); });
  // Comes last because the periphery receives this object and may use its services, which rely on
  // the members above.
  startPeriphery();
}

Mainclass::~Mainclass() {
  root_.stage().dispatch([this] { levels_.leave(); });
}

Value Mainclass::sceneFile(const std::string& name) const {
  return Value::load(setup_.assets.directory + "/ui/" + name + ".yaml");
}

// Runs while the members are still being initialised, so it may use only `setup_` and `scene_`,
// which are declared before `root_`. The clip belongs to the stage; `root_` just refers to it.
Clip& Mainclass::buildRoot(Stage& stage) {
  Clip& root = stage.root().make<Clip>("root", kScreenCount);
  scene_.addAll(root, sceneFile("root"));
  root.child("TranslationBox")
      .make<McComboBox>("locBox", setup_.labels.loc, setup_.assets.pantry.props())
      .moveTo(McComboBox::kHome);
  return root;
}

// Called during construction as well: the links only capture `this` and must not run before the
// constructor is through. The way to the fifth level goes through `LevelUp`, because the root is
// already on the game page and its set-up has to run again.
LevelHost::Links Mainclass::levelLinks() {
  return {
      .makeLevel = [this](int recipe, int level) { return setup_.makeLevel(*this, recipe, level); },
      .levelStarted = [this](int recipe, int level) { setup_.platform.observer.levelStarted(recipe, level); },
      .beforeFifthLevel = [this] { advertBreak_.take([this] { show(Screen::LevelUp); }); },
      .outOfLevels = [this] { gotoStartPage(); },
  };
}

void Mainclass::startPeriphery() {
  setup_.startUp.init(*this);
  setup_.adverts.init(*this);
  setup_.crossPromotion.init(*this);
  setup_.startUp.consentAcquire.connect(root_, "startFirebase",
                                        [this](Event&) { setup_.adverts.startPushNotifications(); });
}

void Mainclass::armButtons() {
  Node& play = root_.child("play_btn");
  Node& moreGames = root_.child("more_btn");
  root_.eachTick([this] { keepButtonsApart(root_); });
  play.handCursor = moreGames.handCursor = true;
  play.on(Pointer::Press, root_, "playfun", [this](PointerEvent&) { playfun(); });
  moreGames.on(Pointer::Press, root_, "btnLinkHandler", [this](PointerEvent& press) { btnLinkHandler(&press); });
}

void Mainclass::enter(Screen screen) {
  setup_.platform.observer.screenEntered(labelOf(screen));
  switch (screen) {
    case Screen::Preloader:
      return setPreloaderActive(true);
    case Screen::StartPage:
      return enterStartPage();
    case Screen::SelectPage:
      return panel_.open();
    case Screen::GamePage:
      panel_.park();
      return levels_.enter();
    case Screen::LevelUp:
      // Bounces straight back, and this second change of frame is what calls `levels_.enter`.
      return show(Screen::GamePage);
  }
}

void Mainclass::leavePreloader() {
  // `open` may have gone to a level while the preloader was still counting. Its late finish must
  // not pull the player out of that level.
  if (screenOf(root_) != Screen::Preloader) return;
  setPreloaderActive(false);
  gotoStartPage();
}

void Mainclass::enterStartPage() {
  // The level goes first, so that it is no longer running while the page is put in order.
  levels_.leave();
  panel_.clearGlows();
  root_.child("mute_mc").moveTo(kMusicToggleHome);
  root_.after(0, [this] { sound_.startMusicOnce(); });
  rateUs_.visitStartPage();
  Node& corner = root_.child("privacyTxtMc_25");
  // Emptied on each visit, or the configuration buttons would pile up.
  corner.removeChildren();
  setup_.startUp.addConfigBtn(corner);
}

void Mainclass::playfun() {
  // The panel is cleared and shown only when the advert break hands control back.
  advertBreak_.take([this] {
    panel_.clearMarks();
    show(Screen::SelectPage);
  });
}

void Mainclass::modefun1(int recipe) {
  sound_.stopCommon();
  sound_.playNextTrack();
  sound_.playSound("click");
  // The last level shows the panel too, but the recipe stays the same there.
  if (screenOf(root_) == Screen::SelectPage) startRecipe(recipe, 1);
}

void Mainclass::startRecipe(int recipe, int level) {
  // Levels may have moved these buttons, so a new recipe starts with them at home.
  root_.child("mute_mc").moveTo(kMusicToggleHome);
  root_.child("sound_mc").moveTo(kEffectsToggleHome);
  root_.child("more_btn").moveTo(kMoreGamesHome);
  // Must come before the change of frame, since entering the game page reads the chosen recipe and
  // level.
  levels_.choose(recipe, level);
  show(screenOf(root_) == Screen::GamePage ? Screen::LevelUp : Screen::GamePage);
}

void Mainclass::open(int recipe, int level) {
  root_.stage().dispatch([&] {
    // A break that is still pending would otherwise go on to its own screen and take the player
    // away from the level.
    advertBreak_.cancel();
    setPreloaderActive(false);
    // This resets the choice to recipe 0, so it has to come before `startRecipe`.
    levels_.leave();
    startRecipe(recipe, level);
    // Builds the level at once, without waiting for the tick on which `enter` would have done it.
    levels_.initFun();
  });
}

void Mainclass::btnLinkHandler(PointerEvent* press) {
  // The press is absent when the request does not come from a button.
  if (press) press->stopped = true;
  if (setup_.adverts.networkUnreachable()) return setup_.adverts.showNoNetworkDialog();
  // The banner stays hidden until the client reports that its page was dismissed;
  // `PromotionHandlers` then shows it again.
  setup_.adverts.setVisibility(false);
  setup_.crossPromotion.showMoreGamesApp();
}

void Mainclass::noteCallback(const std::string& clipClass, int frame, const std::string& callback) {
  setup_.platform.observer.callbackMade(clipClass, frame, callback);
}

HintOverlay& Mainclass::hintOverlay(const std::string& name) { return root_.child<HintOverlay>(name); }

void Mainclass::overFun(PointerEvent& event) { showHoverGlow(event); }

void Mainclass::outFun(PointerEvent& event) { removeGlows(event); }

}  // namespace saporia
