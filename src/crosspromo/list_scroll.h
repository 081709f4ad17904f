// How the more-games list moves: it follows a drag, flies on after a fling, runs while an arrow is held, and stops at
// both ends. Lengths are in the list's own units, of which a row has 128 and the screen 960.
#pragma once

namespace saporia {

class ListScroll {
 public:
  static constexpr int BTN_H = 128;

  void press(int pointerY);
  void release();
  // -1 runs towards the start of the list, and 1 towards its end, until the next release.
  void holdArrow(int direction);
  // Ends every movement where it stands.
  void halt();
  // One tick.
  void step(int pointerY, int rowCount);

  // How far the list has moved up from its start.
  int travel() const { return travel_; }
  // Whether the current press has moved the list, and so is no click.
  bool scrolling() const { return scrolling_; }
  bool showsUpArrow(int rowCount) const;
  bool showsDownArrow(int rowCount) const;

 private:
  int travel_ = 0;
  double speed_ = 0;
  double peak_ = 0;  // of the current press; it fades from tick to tick
  int arrowSpeed_ = 0;
  int lastY_ = 0;
  bool pressed_ = false;
  bool wasPressed_ = false;
  bool scrolling_ = false;
};

}  // namespace saporia
