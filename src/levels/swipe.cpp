/*
 * Recognises a swipe with two scopes of listeners. armed_ holds the press listener on the area;
 * each press adds move and release listeners to attempt_. A release clears only attempt_, so the
 * next press starts afresh, while the second move ends both.
 */
#include "levels/swipe.h"

namespace saporia {

void Swipe::arm(Node& area, Moves moves, Action swiped, Action fellShort) {
  constexpr int kMovesNeeded = 2;
  disarm();
  area_ = &area;
  area.handCursor = true;
  area.on(
      Pointer::Press, armed_, "swipe",
      [this, &area, moves, swiped = std::move(swiped), fellShort = std::move(fellShort)](PointerEvent&) {
        Node& root = armed_.stage().root();
        moveCount_ = 0;
        root.on(Pointer::Release, attempt_, "swipe", [this, fellShort](PointerEvent&) {
          attempt_.clear();
          if (moveCount_ > 0 && fellShort) fellShort();
        });
        (moves == Moves::Anywhere ? root : area).on(Pointer::Move, attempt_, "swipe", [this, swiped](PointerEvent&) {
          if (++moveCount_ < kMovesNeeded) return;
          // Comes before the callback, so that `swiped` may arm the next swipe without having it
          // undone here.
          disarm();
          swiped();
        });
      });
}

void Swipe::disarm() {
  armed_.clear();
  attempt_.clear();
  if (area_) area_->handCursor = false;
  area_ = nullptr;
}

}  // namespace saporia
