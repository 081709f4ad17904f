/*
 * Runs the shop in which the goods themselves hint at what is wanted. A repeating timer in hints_
 * starts with the level and calls hint, while presses are taken only once the basket has slid in.
 * Each purchase comes back through counted, and the last one stops the timer, blocks the shop and
 * slides the basket out before the level ends.
 */
#include "levels/shopping/hint_shake_level.h"

#include "levels/random_number.h"

namespace saporia {
namespace {

constexpr double kHintPeriodMs = 2000;
constexpr double kSlideSeconds = 2;
constexpr double kPauseBeforeLeavingMs = 1000;
constexpr double kEndDelayMs = 200;

constexpr Point kBasketOnStage{690, 700};
// In the shelf's coordinates.
constexpr Point kUsualBasketPlace{-10, 192};
constexpr double kBasketEntryX = -920;
constexpr Point kBasketExit{789, 192};

}  // namespace

HintShakeLevel::HintShakeLevel(const LevelSetup& setup)
    : ShoppingLevel(setup, "grocer", {"basket"}), hints_(setup.stage) {
  const Point place = setup.file["basket"].point(kUsualBasketPlace);
  addShelf(place, kBasketOnStage);
  addMarks(shelf());
  hints_.every(kHintPeriodMs, [this] { hint(); });
  // The basket starts far to the left at its final height; with the usual place it travels from
  // -920 to -10.
  shelf().basket().moveTo({kBasketEntryX, place.y});
  tween(shelf().basket(), kSlideSeconds, {.x = place.x, .y = place.y}, [this] { armShelf(); });
}

void HintShakeLevel::hint() {
  for (int group = 1; group <= stock().groupCount(); ++group) {
    const Block& block = stock().group(group);
    // One number is drawn from the block at each hint, so different items of a group may shake
    // from one hint to the next.
    if (!bought(group)) shelf().shake(generateRandom(stage().random(), block.first, block.last).front());
  }
}

void HintShakeLevel::counted(int count) {
  for (int group = 1; group <= stock().groupCount(); ++group) {
    const Block& block = stock().group(group);
    // The group is already marked as bought when this runs, so its remaining items lose the hand
    // cursor here.
    for (int item = block.first; item <= block.last; ++item) shelf().item(item).handCursor = !bought(group);
  }
  if (count < stock().groupCount()) return;
  hints_.clear();
  block();
  after(kPauseBeforeLeavingMs, [this] {
    tween(shelf().basket(), kSlideSeconds, {.x = kBasketExit.x, .y = kBasketExit.y},
          [this] { finishAfter(kEndDelayMs); });
  });
}

}  // namespace saporia
