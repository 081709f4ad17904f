/*
 * Drives the choice of decorations through a scrolling category bar and a sliding panel. A
 * category press sends an open panel back to its parked place, changes its frame and tiles there,
 * and slides it in again. The panel's frame is the only record of the category shown, and picks,
 * lock covers and unlock requests read it. Two flags, for open and for on its way, decide which
 * presses count and what `nextButton` may offer.
 */
#include "levels/decorate/cake_menu.h"

#include <utility>

#include "levels/decorate/controls.h"

namespace saporia {
namespace {

constexpr double kColumnHomeY = 468;
constexpr double kColumnScrolledY = -338;
constexpr double kBarAwayX = 1700;
constexpr double kSlideSeconds = 0.5;

}  // namespace

// `parkedX_` is taken from the panel before anything has moved it, so the menu must be made while
// the panel stands at its place in the scene.
CakeMenu::CakeMenu(Level& level, const Categories& categories, Unlocks& unlocks, Slides slides, const Pick& pick)
    : level_(level),
      categories_(categories),
      unlocks_(unlocks),
      bar_(level.clip("panelMain_mc")),
      panel_(level.clip("panelChange_mc")),
      slides_(slides),
      parkedX_(panel_.x),
      buttons_(addCategoryButtons(bar_.child("items_mc"), "item", categories, kColumnHomeY - kColumnScrolledY)),
      armed_(level.stage()) {
  for (const Category& category : categories) {
    // Categories are numbered from 1, the buttons from 0.
    onPress(*buttons_[category.number - 1], armed_, [this, number = category.number] { openCategory(number); });
  }
  for (int choice = 1; choice <= kChoiceCount; ++choice) addChoice(choice, pick);
  onPress(bar_.child("up_mc"), armed_, [this] { scroll(true); });
  onPress(bar_.child("down_mc"), armed_, [this] { scroll(false); });
  onPress(panel_.child("close_mc"), armed_, [this] { close(); });
}

// Both presses take the category that the panel shows: during a switch that is still the old one.
void CakeMenu::addChoice(int choice, const Pick& pick) {
  const Rect cell = choiceCell(panel_, choice, kChoiceCount);
  Clip& tile = panel_.make<Clip>("mc" + std::to_string(choice), kChoiceCount);
  tile.moveTo(cell.centre());
  tile.gotoAndStop(choice);
  onPress(tile, armed_, [this, pick, choice] { pick(panel_.frame(), choice); });

  // The cover takes the press in place of the tile: it asks for the unlocking and then refreshes
  // the covers.
  Node& cover = panel_.make("mcAd" + std::to_string(choice));
  cover.moveTo(cell.centre());
  cover.setDrawing(drawLockCover(level_.assets().pantry, cell));
  cover.box = Rect::around({}, cell.width, cell.height).grown(3);  // takes in the tile's outline
  cover.visible = false;
  onPress(cover, armed_, [this] { unlocks_.request(panel_.frame(), [this] { coverLockedChoices(); }); });
}

// The column travels 806, from 468 to -338. The arrows change places at once, but a press on
// either is ignored until the column has arrived.
void CakeMenu::scroll(bool up) {
  if (std::exchange(scrolling_, true)) return;
  bar_.child("up_mc").visible = !up;
  bar_.child("down_mc").visible = up;
  level_.tween(bar_.child("items_mc"), 1, {.y = up ? kColumnScrolledY : kColumnHomeY}, [this] { scrolling_ = false; });
}

void CakeMenu::openCategory(int category) {
  if (std::exchange(panelCtrl_, true)) return;
  markOpenCategory(buttons_, category);
  // A closed panel can slide in directly. An open one goes out first, so that its contents change
  // out of view.
  if (!std::exchange(panelStat_, true)) return slideIn(category);
  level_.tween(panel_, kSlideSeconds, {.x = parkedX_}, [this, category] { slideIn(category); });
}

void CakeMenu::slideIn(int category) {
  // The frame has to change before `coverLockedChoices`, which asks for the locks of the frame's
  // category.
  panel_.gotoAndStop(category);
  for (int choice = 1; choice <= kChoiceCount; ++choice) {
    choiceNode("mc", choice)
        .setDrawing(drawTile(choiceCell(panel_, choice, kChoiceCount), categories_[category - 1].choice(choice)));
  }
  coverLockedChoices();
  level_.tween(panel_, kSlideSeconds, {.x = slides_.open}, [this] { panelCtrl_ = false; });
}

void CakeMenu::close() {
  // Does nothing unless the panel is open or opening. It also works during a switch, where the new
  // slide replaces the one that would have led to `slideIn`.
  if (!std::exchange(panelStat_, false)) return;
  panelCtrl_ = false;  // the slide that would have cleared it is cancelled
  markOpenCategory(buttons_, 0);
  level_.tween(panel_, kSlideSeconds, {.x = parkedX_});
}

void CakeMenu::coverLockedChoices() {
  for (int choice = 1; choice <= kChoiceCount; ++choice) {
    choiceNode("mcAd", choice).visible = unlocks_.locked(panel_.frame(), choice);
  }
}

void CakeMenu::putAway() {
  // Presses end first, so none can call the panel back while it leaves.
  armed_.clear();
  level_.tween(bar_, kSlideSeconds, {.x = kBarAwayX});
  level_.tween(panel_, kSlideSeconds, {.x = slides_.away});
}

Node* CakeMenu::nextButton() const {
  // During a scroll the buttons are moving, so none is offered.
  if (!panelStat_) return scrolling_ ? nullptr : firstOnStage(buttons_);
  // While the panel is on its way the loop does not run at all, and the result is null, as it is
  // when every choice is covered.
  for (int choice = 1; choice <= kChoiceCount && !panelCtrl_; ++choice) {
    if (!choiceNode("mcAd", choice).visible) return &choiceNode("mc", choice);
  }
  return nullptr;
}

}  // namespace saporia
