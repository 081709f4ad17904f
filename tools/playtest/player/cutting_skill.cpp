// Takes the tool that the hand points at, and presses on the dashed line for long enough to cut.
#include "playtest/player/skills.h"

namespace saporia {

bool cut(const Senses& senses, Hands& hands) {
  constexpr int kTicksOfAPress = 5;
  if (!senses.inLevel("knife_mc")) return false;
  // The hand on the try mark points at nothing.
  if (senses.inLevel("try_mc")) return hands.waitUntil([&] { return !senses.inLevel("try_mc"); }, 2 * kTicksPerSecond);
  if (const std::optional<Point> fingertip = senses.fingertip()) {
    hands.tap(*fingertip);
    hands.wait(4);
    return true;
  }
  const Seen guide = Senses::named(senses.level(), "arrow_mc");
  if (!guide || guide->bounds().empty() || !kStageBox.contains(guide->bounds().centre())) return false;
  const Point place = guide->bounds().centre();
  hands.moveTo(place, 2);
  hands.press(place);
  hands.wait(kTicksOfAPress);
  hands.release();
  hands.glance(5);
  hands.wait(4);
  return true;
}

}  // namespace saporia
