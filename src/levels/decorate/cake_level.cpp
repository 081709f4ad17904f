/*
 * Takes a cake from decorating through eating to the finale. The file picks one of two fixed
 * layouts, whose values also serve as defaults for some of the file's own entries. The done button
 * ends decorating, sends the menu away and starts the servings; when these are over, `finish`
 * starts the finale and gives it `restoreDish` to call.
 */
#include "levels/decorate/cake_level.h"

#include <utility>

#include "levels/decorate/controls.h"

namespace saporia {

// What depends on the side of the panel. The level keeps a reference to one of these, so they need
// static storage.
struct CakeLevel::Layout {
  const char* controls;
  Point centre;
  CakeMenu::Slides panel;
  int bites;
  bool showsFace;
  bool nestedHint;
  bool decorationsSwell;  // as they come back at the end
  Finale::Settings finale;
};

namespace {

// Resolves names to nodes, so it can run only once the level has its scene. An unknown name fails
// on its own entry.
std::vector<std::pair<Node*, double>> readMoves(const Level& level, const Value& moves) {
  std::vector<std::pair<Node*, double>> all;
  for (const auto& [name, x] : moves.entries()) {
    if (!level.find(name)) x.fail("the level has no '" + name + "'");
    all.emplace_back(level.find(name), x.number());
  }
  return all;
}

// An x that the file leaves out keeps the layout's value: on the right, `again` stays 1036.
// `toggles` is different and falls back to false whatever came in. The moves and the slow finish
// button are accepted here but read by the constructor.
Finale::Settings readFinale(const Value& end, Finale::Settings settings) {
  end.only({"again", "more", "rate", "toggles", "moves", "slow-finish-button"});
  settings.againX = end["again"].number(settings.againX);
  settings.moreX = end["more"].number(settings.moreX);
  settings.rateX = end["rate"].number(settings.rateX);
  settings.movesToggles = end["toggles"].flag(false);
  return settings;
}

}  // namespace

const CakeLevel::Layout& CakeLevel::layoutOf(const Value& file) {
  static constexpr Layout kLayouts[] = {
      {.controls = "cake-controls-left",
       .centre = {675, 525},
       .panel = {.open = -4, .away = -364},
       .bites = 3,
       .showsFace = true},
      {.controls = "cake-controls-right",
       .centre = {410, 525},
       .panel = {.open = 754, .away = 1700},
       .bites = 4,
       .nestedHint = true,
       .decorationsSwell = true,
       .finale = {.againX = 1036, .moreX = 1036, .rateX = 996, .restoresMoreButton = false}},
  };
  return kLayouts[file["layout"].choice({"left", "right"}, 0)];
}

// Runs before the base class is built, so it works from the file and the layout alone. The moves
// are those under `done`, or those under `end` if there are none.
DecorateLevel::Design CakeLevel::designOf(const Value& file, const Layout& layout) {
  file.only({"kind", "layout", "prefix", "tint", "food", "categories"}, {"done", "eating", "end"});
  return {.dish = {.dish = "cake", .group = "vv", .layerPrefix = "item", .foodInGroup = false},
          .centre = layout.centre,
          .locks = {"10101001", "01010010", "01010011", "10010110", "10010001", "10100101", "10100001", "10100110",
                    "10010101"},
          .choiceCount = CakeMenu::kChoiceCount,
          .missStaysOnPointer = false,
          .moves = file["done"]["moves"] ? file["done"]["moves"] : file["end"]["moves"]};
}

// Settles the layout first, since the base class already needs it for its design.
CakeLevel::CakeLevel(const LevelSetup& setup) : CakeLevel(setup, layoutOf(setup.file)) {}

CakeLevel::CakeLevel(const LevelSetup& setup, const Layout& layout)
    : DecorateLevel(setup, designOf(setup.file, layout)),
      layout_(layout),
      doneY_(setup.file["done"].only({"y", "moves"})["y"].number(682)),
      slowFinishButton_(setup.file["end"]["slow-finish-button"].flag(false)),
      movesOnDone_(readMoves(*this, setup.file["done"]["moves"])),
      movesAtEnd_(readMoves(*this, setup.file["end"]["moves"])),
      bites_(*this, dish(), layout.nestedHint) {
  // The controls must be in the scene before the menu, the servings and the finale are made. Until
  // `menu_` is filled, `nextButton` must not be called, as it reads it unchecked.
  addControls(*this, "cake-eating");
  addControls(*this, layout.controls);
  menu_.emplace(*this, categories(), unlocks(), layout.panel,
                [this](int category, int choice) { pickUp(category, choice); });
  const Value eating = setup.file["eating"].only({"face", "only-food"});
  servings_.emplace(*this, dish(), bites_,
                    Servings::Settings{.bites = layout.bites,
                                       .showsFace = eating["face"].flag(layout.showsFace),
                                       .onlyFood = eating["only-food"].flag(false)},
                    [this] { finish(); });
  finale_.emplace(*this, bites_, readFinale(setup.file["end"], layout.finale));

  after(10, [this] {
    host().rootClip("mute_mc").moveTo({175, 53});
    host().rootClip("sound_mc").x = 53;
  });
}

void CakeLevel::offerDone() {
  // Only the first offer slides the button in and arms it; later ones return here.
  if (std::exchange(doneVar_, true)) return;
  tween(child("done_bt"), 0.5, {.y = doneY_});
  doneButton_.arm(child("done_bt"), PressTarget::Glow::No, [this] { done(); });
}

void CakeLevel::done() {
  endDecorating();
  child("done_bt").visible = false;
  menu_->putAway();
  for (const auto& [node, toX] : movesOnDone_) tween(*node, 0.5, {.x = toX});
  // The moves above take half a second, so eating starts 100 milliseconds after they have ended.
  after(600, [this] { servings_->serve(); });
}

void CakeLevel::finish() {
  if (slowFinishButton_) tween(child("finish_btn"), 1, {.x = 1500});
  finale_->start([this] { restoreDish(); });
}

// `Bites` leaves the decoration group at alpha 0 after the last bite, so both branches bring it
// back.
void CakeLevel::restoreDish() {
  if (layout_.decorationsSwell) {
    const Clip& cake = dish().clip();
    // The target is relative to the cake: at scale 1 the decorations end at 1.02.
    tween(dish().group(), 1, {.alpha = 1, .scaleX = cake.scaleX + 0.02, .scaleY = cake.scaleY + 0.02});
  } else {
    tween(dish().group(), 0.2, {.alpha = 1});
  }
  // Set at once, without a slide.
  for (const auto& [node, toX] : movesAtEnd_) node->x = toX;
}

}  // namespace saporia
