#include "crosspromo/list_scroll.h"

#include <algorithm>
#include <cmath>

namespace saporia {
namespace {

constexpr int BTN_BORDER_OFFSET = 75;
constexpr int BTN_SCROLL_SPD = 36;
constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
constexpr int kWholeRowsOnScreen = 6;
constexpr int kTopY = 384;  // where the rows' holder stands, in the screen, while the list is at its start
constexpr double kDownArrowMargin = 1.2 * ListScroll::BTN_H;
constexpr double kFriction = 0.9;
constexpr double kFastestClick = 3;

int overhang(int rowCount) { return (rowCount - kWholeRowsOnScreen) * ListScroll::BTN_H; }

}  // namespace

void ListScroll::press(int pointerY) {
  pressed_ = true;
  lastY_ = pointerY;
  peak_ = 0;
}

void ListScroll::release() {
  arrowSpeed_ = 0;
  pressed_ = scrolling_ = false;
}

void ListScroll::holdArrow(int direction) { arrowSpeed_ = direction * BTN_SCROLL_SPD; }

void ListScroll::halt() {
  release();
  speed_ = peak_ = 0;
}

void ListScroll::step(int pointerY, int rowCount) {
  if (arrowSpeed_ != 0) speed_ = arrowSpeed_;
  if (pressed_) {
    speed_ = lastY_ - pointerY;
    lastY_ = pointerY;
    if (std::abs(speed_) > std::abs(peak_)) peak_ = speed_;
    if (std::abs(speed_) > kFastestClick) scrolling_ = true;
  } else {
    speed_ = wasPressed_ ? peak_ : speed_ * kFriction;
  }
  wasPressed_ = pressed_;
  peak_ /= 2;
  // Held exactly between the first entry and the last, however long the list.
  travel_ = std::clamp(travel_ + static_cast<int>(speed_), 0, std::max(0, overhang(rowCount) - BTN_BORDER_OFFSET));
}

bool ListScroll::showsUpArrow(int rowCount) const { return rowCount > VISIBLE_BUTTONS_ON_SCREEN && travel_ > 0; }

bool ListScroll::showsDownArrow(int rowCount) const {
  // Until the holder is within the margin of its lowest place; the bound is truncated toward zero on either side.
  const int bound =
      static_cast<int>(-ListScroll::BTN_H * (rowCount - VISIBLE_BUTTONS_ON_SCREEN - 1) + kDownArrowMargin);
  return rowCount > VISIBLE_BUTTONS_ON_SCREEN && kTopY - travel_ > bound;
}

}  // namespace saporia
