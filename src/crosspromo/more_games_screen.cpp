/*
 * Shows the list through a fixed pool of buttons that are refilled as it scrolls. Opening builds
 * the skin and wires the pointer to the scroll; from then on each tick steps the scroll, sets the
 * arrows and assigns list positions to buttons. A button is redrawn when its position changes, or
 * when the list signals a change. Closing drops the skin and the pool, but the scroll position
 * stays for the next opening.
 */
#include "crosspromo/more_games_screen.h"

namespace saporia {
namespace {

constexpr int kPoolSize = 11;
constexpr int kFirstRowTop = 116;
constexpr double kUnitInPixels = kStageBox.height / 960;

}  // namespace

void MoreGamesScreen::show() {
  if (skin_) return skin_->raise();
  setup_.loc.loadCookiesOrUseOSlangOrSetDefault();
  skin_ = &setup_.build(setup_.stage.root(), "McMoreGamesAppSkin", "moreGames");
  createGameButtons();
  createBtnUI();

  Node& stage = setup_.stage.root();
  stage.on(Pointer::Press, *skin_, "mDown", [this](PointerEvent&) { scroll_.press(pointerY()); });
  stage.on(Pointer::Release, *skin_, "mUp", [this](PointerEvent&) {
    scroll_.release();
    pressedPosition_.reset();
  });
  list_.changed.connect(*skin_, "redraw", [this](Event&) { placeButtons(true); });
  skin_->eachTick([this] { upd(); });
  // The new buttons hold position -1, which no row has, so this first pass draws each of them
  // without waiting for a tick.
  upd();
}

bool MoreGamesScreen::hide() {
  if (!skin_) return false;
  skin_->remove();
  pool_.clear();
  // The scroll outlives the skin, so without this a fling or a held arrow would go on at the next
  // opening.
  scroll_.halt();
  pressedPosition_.reset();
  setup_.DISPACHER.moreAppsDismissed.emit();
  return true;
}

void MoreGamesScreen::createGameButtons() {
  for (int index = 0; index < kPoolSize; ++index) {
    Clip& button = setup_.build(skin_->child("list"), "McMoreGamesAppBtn", "button" + std::to_string(index));
    // Keeps the title size that the scene gave, since a button shows many titles in turn and each
    // redraw passes this size on.
    pool_.push_back({&button, button.child<TextField>("txtTitle").style().size});
    button.handCursor = true;
    setup_.loc.locText(button.child<TextField>("btnInstall.txt"), IDS_TR_INSTALL, 1, Case::Up);
    setup_.loc.locText(button.child<TextField>("featured.txt"), IDS_TR_NEW, 1, Case::Up);
    button.on(Pointer::Press, button, "hndSetObjHit",
              [this, index](PointerEvent&) { pressedPosition_ = pool_[index].position; });
    button.on(Pointer::Release, button, "hndBtnGames", [this, index](PointerEvent&) {
      // Only a release on the entry that was pressed clicks, whatever the button now stands for.
      const int position = pool_[index].position;
      if (pressedPosition_ == position && !scroll_.scrolling()) click_(list_.getGameInfo(position).info);
    });
  }
}

void MoreGamesScreen::createBtnUI() {
  setup_.loc.locText(skin_->child<TextField>("mcHead.txt"), IDS_TR_MORE_GAMES, 1, Case::Up);
  Node& close = skin_->child("mcHead.btnClose");
  close.handCursor = true;
  close.on(Pointer::Release, close, "hndBtnClose", [this](PointerEvent&) { hide(); });
  for (const int direction : {-1, 1}) {
    Node& arrow = skin_->child(direction < 0 ? "btnUp" : "btnDown");
    arrow.handCursor = true;
    arrow.on(Pointer::Press, arrow, "scroll", [this, direction](PointerEvent& press) {
      // Keeps the press from the stage's own handler, which would take it for the start of a drag.
      press.stopped = true;
      scroll_.holdArrow(direction);
    });
  }
}

void MoreGamesScreen::upd() {
  scroll_.step(pointerY(), list_.size());
  skin_->child("btnUp").visible = scroll_.showsUpArrow(list_.size());
  skin_->child("btnDown").visible = scroll_.showsDownArrow(list_.size());
  placeButtons(false);
}

void MoreGamesScreen::placeButtons(bool refill) {
  skin_->child("list").y = (kFirstRowTop - scroll_.travel()) * kUnitInPixels;
  // One row above the top one is kept in the pool, because the list starts 116 units down. At
  // travel 300, first is 300 / 128 - 1 = 1, and row 1 has its top at 116 - 300 + 128 = -56, so its
  // lower part still shows.
  const int first = std::max(0, scroll_.travel() / ListScroll::BTN_H - 1);
  for (int position = first; position < first + kPoolSize; ++position) {
    Button& button = pool_[position % kPoolSize];
    // Consecutive positions as many as the pool has buttons never share one. The exchange stands
    // before the refill test so that the position is stored in either case.
    if (std::exchange(button.position, position) != position || refill) redrawGameBtn(button);
  }
}

void MoreGamesScreen::redrawGameBtn(const Button& button) const {
  Clip& clip = *button.clip;
  // Positions past the end, as in a list shorter than the pool, only hide their button; looking up
  // an entry for them would be out of range.
  clip.visible = button.position < list_.size();
  if (!clip.visible) return;
  const MoreGamesApp::Entry& entry = list_.getGameInfo(button.position);
  clip.y = button.position * ListScroll::BTN_H * kUnitInPixels;
  setup_.loc.writeInArea(clip.child<TextField>("txtTitle"), entry.info.title, 1, static_cast<int>(button.titleSize));
  clip.child("featured").visible = entry.info.featured != 0;

  // The skeleton gives the box over which the icon is stretched. It stays visible with the loading
  // circle until the icon has come.
  Node& skeleton = clip.child("ico.skeleton");
  clip.child("ico").setDrawing(entry.icon.drawnIn(skeleton.localBounds()));
  skeleton.visible = clip.child("loadingCircle").visible = !entry.icon.loaded();
}

}  // namespace saporia
