// What the steps of one cooking level share: the hand, the hint card, the gestures, and the callbacks that the
// level's clips have made and no step has yet taken.
#pragma once

#include "levels/carry.h"
#include "levels/hand.h"
#include "levels/hint_overlay.h"
#include "levels/hold.h"
#include "levels/press_target.h"
#include "levels/steps/pour.h"
#include "levels/swipe.h"

namespace saporia {

class Worktop {
 public:
  Worktop(Level& level, std::string overlayName);

  // Page 0 shows nothing. The card shows `held` in hand, if given, and what pours out of it in `stream`.
  void showHint(int page, Gesture gesture, const Node* held = nullptr, std::optional<Colour> stream = {});
  void hideHint();

  // Shows arrows that go to and fro over a point of the level.
  void cueRubbingAt(Point point);

  // A clip has called back. That ends the pour, and goes to the step that waits for it, or is kept, however many
  // steps come between, until one takes it.
  void receive(const std::string& callback);
  // Runs `next` once the callback has come, at once if it already has or if its name is empty.
  void await(const std::string& callback, const Action& next);
  // At the end: logs an error for each callback that came and no step took, since the file and its clips disagree.
  void checkAllTaken();

  Level& level;
  Hand hand;
  Clip& blocker;
  Clip& rubCue;
  Clip& swipeCue;
  PressTarget press;
  Carry carry;
  Pour pour;
  Hold hold;
  Swipe swipe;
  // The stirring sound has been started since the pointer was last outside a stirring zone.
  bool stirSounded = false;

 private:
  std::string overlayName_;
  std::vector<std::string> untaken_;
  std::vector<std::pair<std::string, Action>> waiting_;
};

}  // namespace saporia
