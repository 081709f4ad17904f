/*
 * Brings together the callbacks of a level's clips and the steps that wait for them, whichever
 * comes first, and shows the level's hints and cues. A name given to receive() runs the action
 * that await() stored for it, or is kept in untaken_ until an await() asks for it. So a name never
 * stands in both lists at once.
 */
#include "levels/steps/worktop.h"

namespace saporia {
namespace {

Clip& addHidden(Level& level, const std::string& name, const std::string& prefab) {
  Clip& clip = level.scene().addPrefab(level, name, prefab);
  clip.visible = false;
  return clip;
}

}  // namespace

// Pour gets this object while `hold`, `swipe` and the private members are not yet built, so its
// constructor must not use them.
Worktop::Worktop(Level& level, std::string overlayName)
    : level(level),
      hand(level),
      blocker(addHidden(level, "stop_mc", "blocker")),
      rubCue(addHidden(level, "rub_cue", "to-and-fro")),
      swipeCue(addHidden(level, "swipe_cue", "arrow")),
      press(level),
      carry(level.stage()),
      pour(*this),
      hold(level),
      swipe(level.stage()),
      overlayName_(std::move(overlayName)) {}

void Worktop::showHint(int page, Gesture gesture, const Node* held, std::optional<Colour> stream) {
  if (page > 0) level.host().hintOverlay(overlayName_).show(page, gesture, held, stream);
}

void Worktop::hideHint() { level.host().hintOverlay(overlayName_).hide(); }

void Worktop::cueRubbingAt(Point point) {
  rubCue.moveTo(point);
  rubCue.visible = true;
  rubCue.raise();
}

void Worktop::receive(const std::string& callback) {
  // Ended before the waiter runs, so that a pour begun by `next` goes on.
  pour.end();
  const auto waiter = std::ranges::find(waiting_, callback, &std::pair<std::string, Action>::first);
  if (waiter == waiting_.end()) return untaken_.push_back(callback);
  // Moved out and erased first, because `next` may call await() and so change the list under the
  // iterator.
  const Action next = std::move(waiter->second);
  waiting_.erase(waiter);
  next();
}

void Worktop::await(const std::string& callback, const Action& next) {
  if (callback.empty()) return next();
  const auto came = std::ranges::find(untaken_, callback);
  if (came == untaken_.end()) {
    waiting_.emplace_back(callback, next);
    return;
  }
  untaken_.erase(came);
  next();
}

void Worktop::checkAllTaken() {
  for (const std::string& callback : untaken_)
    level.stage().log().error("Steps", "no step took the callback " + callback);
  untaken_.clear();
}

}  // namespace saporia
