/*
 * Carries the player through a recipe's levels. `choose` notes the recipe and level, `enter` sets
 * up the page, and `initFun` makes the first level that can be built. When that level calls
 * `removefun`, the next one follows behind the curtain or by way of the advert link. Three scopes
 * keep the timings apart, so that clearing the way to the next level stops neither the curtain's
 * rise nor the fade of `screenf`.
 */
#include "shell/level_host.h"

#include <utility>

#include "levels/hint_overlay.h"

namespace saporia {
namespace {

constexpr int kHintOverlayCount = 17;
constexpr int kLevelAfterAdvert = 5;
constexpr int kLastLevelThatEnds = 15;
constexpr double kCurtainDownY = 430;
constexpr double kCurtainUpY = -993.75;
constexpr std::string_view kBackgroundWithFront = "bg1";

// The first overlay carries no number: the names run "dis_screen", "dis_screen1" and so on to
// "dis_screen16".
std::string hintOverlayName(int index) { return "dis_screen" + (index == 0 ? "" : std::to_string(index)); }

}  // namespace

LevelHost::LevelHost(Clip& root, const Assets& assets, Links links)
    : root_(root),
      assets_(assets),
      links_(std::move(links)),
      chain_(root.stage()),
      curtain_(root.stage()),
      front_(root.stage()) {
  for (const Recipe& recipe : assets.recipes) {
    // Recipes may share a background, so a name that is already on the root is not made again.
    if (recipe.background.empty() || root.find(recipe.background)) continue;
    Clip& background = root.make<Clip>(recipe.background);
    background.moveTo(kStageBox.centre());
    background.visible = false;
    background.setDepth(0);
  }
  for (int index = 0; index < kHintOverlayCount; ++index) {
    // Stacks the overlays directly above `screenf`: if that has depth 20, they take 21 to 37.
    root.make<HintOverlay>(hintOverlayName(index), assets.pantry).setDepth(root.child("screenf").depth() + 1 + index);
  }
}

void LevelHost::choose(int recipe, int level) {
  recipe_ = recipe;
  lev_ = level;
}

void LevelHost::enter() {
  root_.child("more_btn").visible = false;
  showBackground();
  chain_.after(0, [this] { initFun(); });
}

void LevelHost::leave() {
  // Cleared first, so that no queued step can start a level after the page has been left.
  chain_.clear();
  removeLevel();
  root_.child("cont_mc").removeChildren();
  curtain_.clear();
  root_.child("screen_mc").y = kCurtainUpY;
  // Recipe 0 makes `showBackground` bring back the wallpaper, so this has to come before that
  // call.
  choose(0, 0);
  showBackground();
}

// Only the background that is shown has a drawing, so that the others are never loaded.
void LevelHost::showBackground() {
  const std::string shown = recipe_ == 0 ? "" : assets_.recipe(recipe_).background;
  for (const Recipe& recipe : assets_.recipes) {
    if (recipe.background.empty()) continue;
    Node& background = root_.child(recipe.background);
    background.visible = recipe.background == shown;
    background.setDrawing(background.visible ? assets_.pantry.draw(shown) : Drawing{});
  }
  root_.child("wallpaper").visible = shown.empty();
  root_.child("screenf").visible = shown == kBackgroundWithFront;
}

void LevelHost::initFun() {
  // Also drops the call that `enter` may have queued, which would otherwise build a second level
  // after a direct call.
  chain_.clear();
  Node& screenf = root_.child("screenf");
  screenf.alpha = 0;
  front_.clear();
  front_.after(1000, [this, &screenf] { front_.tween(screenf, 1, {.alpha = 1}); });
  startNextThatExists();
}

void LevelHost::startNextThatExists() {
  // `lev_` itself moves on past a level that fails: if 3 cannot be built and 4 can, 4 is what
  // starts and what is reported.
  for (const Recipe& recipe = assets_.recipe(recipe_); lev_ <= recipe.levelCount; ++lev_) {
    if (std::unique_ptr<Level> level = tryToMake(recipe)) {
      bgClip_ = &root_.child("cont_mc").add(std::move(level));
      levelDone_ = false;
      return links_.levelStarted(recipe_, lev_);
    }
  }
  links_.outOfLevels();
}

std::unique_ptr<Level> LevelHost::tryToMake(const Recipe& recipe) const {
  std::string why = "is missing";
  try {
    // A null result and an exception end the same way, with a log entry and null, so the caller
    // simply tries the next number.
    if (std::unique_ptr<Level> level = links_.makeLevel(recipe_, lev_)) return level;
  } catch (const std::exception& failure) {
    why = std::string("cannot be built: ") + failure.what();
  }
  root_.stage().log().error("Mainclass", recipe.package + ".level" + std::to_string(lev_) + " " + why);
  return nullptr;
}

void LevelHost::removefun() {
  // Level 15 can still end this way; from 16 on the call has no effect.
  if (lev_ > kLastLevelThatEnds) return;
  if (!bgClip_ || std::exchange(levelDone_, true)) {
    return root_.stage().log().error("Mainclass", "a level asked to end twice");
  }
  // The level makes this request itself, so its removal waits until its own call has returned.
  chain_.after(50, [this] {
    // The end of level 3 makes this 4 and drops the curtain; the end of level 4 makes it 5 and
    // takes the advert route, where `enter` later builds the level.
    if (++lev_ != kLevelAfterAdvert) return swapBehindCurtain();
    removeLevel();
    links_.beforeFifthLevel();
  });
}

void LevelHost::swapBehindCurtain() {
  Node& curtain = root_.child("screen_mc");
  curtain_.clear();  // a rise that is still to come would cancel this fall
  chain_.tween(curtain, 0.5, {.y = kCurtainDownY}, [this, &curtain] {
    removeLevel();
    // The rise belongs to `curtain_` because `initFun`, called next, clears `chain_`.
    curtain_.after(500, [this, &curtain] { curtain_.tween(curtain, 1, {.y = kCurtainUpY}); });
    initFun();
  });
}

void LevelHost::removeLevel() {
  if (bgClip_) bgClip_->remove();
  // The overlays and the hand cursor belong to the root, so they would outlast the level if they
  // were not reset here.
  for (int index = 0; index < kHintOverlayCount; ++index) root_.child<HintOverlay>(hintOverlayName(index)).hide();
  root_.handCursor = false;
}

}  // namespace saporia
