/*
 * Takes over the controls at random moments for a burst of random input. `interfere` decides
 * whether to start, `doSomething` draws one antic, and most antics aim at a point drawn from the
 * nodes that are showing. Ticks go straight to the controls and not through `Hands::wait`, so a
 * burst cannot set off another inside itself. One seeded generator serves all the draws, so adding
 * or reordering a draw changes everything after it for the same seed.
 */
#include "playtest/player/monkey.h"

namespace saporia {
namespace {

constexpr int kMeanTicksBetweenBursts = 75;
constexpr int kLongestBurst = 6;

enum class Antic { Tap, DoubleTap, Drag, Grab, Wander, Release, Wave, Wait, LookAway, PressKey };

// The commoner ones are listed more than once.
constexpr Antic kAntics[] = {Antic::Tap,       Antic::Tap,     Antic::Tap,     Antic::Tap,  Antic::DoubleTap,
                             Antic::DoubleTap, Antic::Drag,    Antic::Drag,    Antic::Drag, Antic::Grab,
                             Antic::Wander,    Antic::Release, Antic::Wave,    Antic::Wait, Antic::Wander,
                             Antic::LookAway,  Antic::Release, Antic::PressKey};

}  // namespace

bool Monkey::interfere() {
  // One call in 75 on average gets past this line, and a burst then has one to six antics.
  if (random_.below(kMeanTicksBetweenBursts) != 0) return false;
  for (int left = 1 + random_.below(kLongestBurst); left > 0; --left) {
    doSomething();
    wait(3);
  }
  return true;
}

void Monkey::doSomething() {
  switch (kAntics[random_.below(std::size(kAntics))]) {
    case Antic::Tap:
      return tap(onSomething());
    case Antic::DoubleTap: {
      const Point point = onSomethingArmed();
      tap(point);
      wait(4);
      return tap(point);
    }
    case Antic::Drag:
      press(onSomethingArmed());
      wander();
      return controls_.release();
    case Antic::Grab:
      // The finger stays down after this one, so whatever it picked up is still held in the next
      // antic or when the skills take over.
      return press(onSomething());
    case Antic::Wander:
      return wander();
    case Antic::Release:
      return controls_.release();
    case Antic::Wave:
      return wave();
    case Antic::Wait:
      return wait(60);
    case Antic::LookAway:
      controls_.goAway();
      // If the turn ends during this wait, the `settle` below is skipped and the handler in
      // `Player::play` brings the game back instead.
      wait(40);
      return controls_.settle();
    case Antic::PressKey:
      return controls_.key(static_cast<Key>(random_.below(4)));
  }
}

void Monkey::wait(int atMost) {
  for (int left = random_.below(atMost + 1); left > 0; --left) controls_.tick();
}

void Monkey::press(Point point) {
  controls_.release();  // first, since it may change what lies at the point
  controls_.move(point);
  // The move above goes ahead in any case; only the press is withheld from a forbidden node.
  if (!outOfBounds(*senses_.under(point))) controls_.press(point);
}

void Monkey::tap(Point point) {
  press(point);
  wait(2);
  controls_.release();
}

void Monkey::wander() {
  const Point from = senses_.pointer();
  const Point to = onSomething();
  const int steps = 1 + random_.below(8);
  for (int step = 1; step <= steps; ++step) {
    controls_.move(lerp(from, to, static_cast<double>(step) / steps));
    // Waits for no tick or one, so the game may see several steps of the path within a single
    // tick.
    wait(1);
  }
}

void Monkey::wave() {
  for (int left = 1 + random_.below(6); left > 0; --left) {
    const double x = random_.between(-1, 1);
    const double y = random_.between(-0.5, 0.5);
    // The last lean is left standing. `Player::actOnce` levels the device when it catches
    // `Interrupted`.
    controls_.lean(x, y, random_.between(-0.3, 1));
    wait(4);
  }
}

// Climbs from the node to the root, so a press on a label inside a forbidden button is refused as
// well.
bool Monkey::outOfBounds(const Node& node) const {
  const Node* parent = node.parent();
  if (!parent) return false;
  if (node.name() == "leaveui_yes" && parent->name() == "leave_ui") return true;
  const bool choosesRecipe =
      parent->name() == "select_mc" && node.name().starts_with("mode") && !senses_.showing("bgClip");
  // With recipe 3, `mode1` is refused at once, while `mode3` passes and its ancestors are still
  // checked.
  return (choosesRecipe && node.name() != "mode" + std::to_string(recipe_)) || outOfBounds(*parent);
}

Point Monkey::anywhere() { return somewhereIn({}); }

// In whole pixels, as the controls will deliver it.
Point Monkey::somewhereIn(const std::vector<Seen>& nodes) {
  Rect box = kStageBox;
  if (!nodes.empty()) box = nodes[random_.below(static_cast<int>(nodes.size()))]->bounds().intersected(kStageBox);
  // With no nodes to choose from, or a chosen one that lies off the stage, any point of the stage
  // will do.
  if (box.empty()) box = kStageBox;
  const int x = static_cast<int>(random_.between(box.x, box.right()));
  const int y = static_cast<int>(random_.between(box.y, box.bottom()));
  return {static_cast<double>(x), static_cast<double>(y)};
}

// The consent popup while one is up, else the level.
Seen Monkey::focus() const {
  // Null when neither is showing. `Senses::all` then finds nothing, and `somewhereIn` falls back
  // on the whole stage.
  const Seen popup = senses_.showing("popups.curPopUp");
  return popup && !popup->children().empty() ? popup : senses_.showing("bgClip");
}

// Covered or not, and mostly in the popup or the level.
Point Monkey::onSomethingArmed() {
  const Seen focus = this->focus();
  // Three times in four the choice is kept to the focus, if there is one; otherwise it is made
  // from the whole stage.
  return somewhereIn(Senses::all(focus && random_.below(4) != 0 ? focus : senses_.stage(), Senses::takesPresses));
}

Point Monkey::onSomething() {
  const int choice = random_.below(3);
  if (choice == 0) return anywhere();
  if (choice == 1) return onSomethingArmed();
  return somewhereIn(Senses::all(focus(), [](const Node&) { return true; }));
}

}  // namespace saporia
