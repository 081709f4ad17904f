// Following the cues of a cooking step: the hint card, the arrows and the pointing hand.
#include "playtest/player/skills.h"

namespace saporia {
namespace {

// A hand hovers over what it means, so a person looks at its fingertip, then below it, then under the glove.
std::optional<Point> pointedAt(const Senses& senses, Point fingertip) {
  for (const double down : {0, 20, 40, 60, 80, 100, 120, 140, -20, -40, -60}) {
    for (const double aside : {0, 14}) {
      const Point point = fingertip + Point{aside, down};
      const Seen node = senses.under(point);
      if (kStageBox.contains(point) && node.get() != senses.stage().get() && Senses::takesPresses(*node)) return point;
    }
  }
  return std::nullopt;
}

void rubToAndFro(const Senses& senses, Hands& hands, const Hands::Condition& done) {
  const Seen arrows = senses.arrow();
  const Point middle = arrows ? arrows->toStage({}) : senses.carried() ? senses.pointer() : kStageBox.centre();
  if (senses.fingerDown() && senses.carried()) hands.moveTo(middle);
  hands.wait(4);
  hands.rub(middle, middle + Point{40, 0}, done, 150);
}

// Over the dough, which the pin has just been brought to.
void rollUpAndDown(const Senses& senses, Hands& hands, const Hands::Condition& done) {
  const Seen dough = Senses::named(senses.level(), "cake");
  const Point middle = dough ? dough->bounds().centre() : senses.pointer();
  hands.press(middle);
  hands.glance(25);
  for (int stroke = 0; stroke < 40 && !done(); ++stroke) hands.moveTo(middle + Point{0, stroke % 2 ? -70.0 : 70.0}, 4);
  hands.release();
}

}  // namespace

bool followHintCard(const Senses& senses, Hands& hands) {
  const std::optional<Gesture> gesture = senses.hint();
  if (!gesture || gesture == Gesture::Tap) return false;
  const auto cardGone = [&] { return senses.hint() != gesture; };
  if (gesture == Gesture::Tilt) {
    // The card goes as the turn begins, and comes back if the device is righted too soon.
    int heldOn = 0;
    hands.tilt([&] { return cardGone() && ++heldOn > kTicksPerSecond + 1; }, 90);
    hands.glance(3);
  } else if (gesture == Gesture::Shake) {
    hands.shake(cardGone);
  } else if (gesture == Gesture::Hold) {
    hands.wait(4);
    hands.hold(kStageBox.centre(), cardGone, 120);
  } else if (gesture == Gesture::Rub) {
    rubToAndFro(senses, hands, cardGone);
  } else {
    rollUpAndDown(senses, hands, cardGone);
  }
  return true;
}

bool followHand(const Senses& senses, Hands& hands) {
  const std::optional<Point> fingertip = senses.fingertip();
  if (!fingertip) return false;
  if (senses.carried()) {
    if (!senses.fingerDown()) hands.press(senses.pointer());
    hands.moveTo(*fingertip, 8);
    hands.release();
    hands.glance(5);
    return true;
  }
  const std::optional<Point> point = pointedAt(senses, *fingertip);
  if (!point) return false;
  hands.press(*point);
  hands.wait(2);
  if (senses.carried()) return true;
  hands.release();
  hands.glance(5);
  return true;
}

bool followArrow(const Senses& senses, Hands& hands) {
  const Seen arrow = senses.arrow();
  if (!arrow || senses.carried()) return false;
  hands.drag(arrow->toStage({}), arrow->toStage({60, 0}));
  return true;
}

}  // namespace saporia
