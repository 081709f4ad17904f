/*
 * Plays the levels where things are picked from a shelf or dragged to a place. shop looks at which
 * clips the level has and takes one step: a carried item is delivered first, then comes a sorting
 * task, then the hand's hint, and last the shelf, by its list or by waiting for an item to shake.
 * A drag may span two calls: pickUp leaves the pointer pressed, and a later call finds the item
 * carried and delivers it.
 */
#include <algorithm>

#include "playtest/player/skills.h"

namespace saporia {
namespace {

constexpr int kTicksBetweenTaps = 8;
constexpr int kTicksToWatch = 90;  // longer than from one hint shake to the next

bool looksAlike(const Node& one, const Node& other) {
  return std::ranges::equal(Senses::sprites(one), Senses::sprites(other),
                            [](const Sprite* a, const Sprite* b) { return a->prop == b->prop && a->tint == b->tint; });
}

// Waits for something among the items to move, and returns all that do.
std::vector<Seen> watchForMovement(const std::vector<Seen>& items, Hands& hands, int ticks) {
  std::vector<Point> places;
  places.reserve(items.size());
  // An empty entry gets a placeholder, so that places and items keep the same indexes.
  for (const Seen& item : items) places.push_back(item ? item->position() : Point{});
  std::vector<Seen> moving;
  // The first tick with any movement ends the watch, so items that start together are returned
  // together. The result is empty if all stay still.
  for (int tick = 0; tick < ticks && moving.empty(); ++tick) {
    hands.wait();
    for (std::size_t index = 0; index < items.size(); ++index) {
      if (items[index] && items[index]->position() != places[index]) moving.push_back(items[index]);
    }
  }
  return moving;
}

// What moves after the shelf has been still is a hint, and not the answer to a wrong tap.
bool tapWhatShakes(const std::vector<Seen>& items, Hands& hands) {
  if (!watchForMovement(items, hands, 1).empty()) return false;
  const std::vector<Seen> shaking = watchForMovement(items, hands, kTicksToWatch);
  for (const Seen& item : shaking) {
    hands.tap(item);
    hands.wait(kTicksBetweenTaps);
  }
  return !shaking.empty();
}

bool followList(const Senses& senses, Hands& hands, const Seen& list, const std::vector<Seen>& items) {
  // Whatever is still on its way to the basket has no tick yet.
  if (!watchForMovement(items, hands, 1).empty()) return false;
  // An entry is open while its ti is there but has alpha 0.
  const auto isOpenEntry = [](const Node& entry) { return entry.find("ti") && entry.find("ti")->alpha == 0; };
  const std::vector<Seen> open = Senses::all(list, isOpenEntry);
  for (const Seen& entry : open) {
    for (const Seen& item : items) {
      // One item is tapped per call. While it travels, the check for stillness above turns further
      // calls away, so the same entry isn't served twice.
      if (item && looksAlike(*entry->find("it"), *item) && hands.tap(item)) return true;
    }
  }
  // Entries are open but nothing on the shelf could be tapped for them. bt2 is tried only if bt1
  // takes no tap.
  if (open.empty() || !(hands.tap(senses.inLevel("bt1")) || hands.tap(senses.inLevel("bt2")))) return false;
  hands.wait(2 * kTicksPerSecond);
  return true;
}

// Takes what is on the pointer to where the hand points.
bool deliver(const Senses& senses, Hands& hands) {
  const std::optional<Point> target = senses.fingertip();
  if (!senses.carried() || !target) return false;
  // After pickUp the finger is down already; a press is needed only for an item that is carried
  // without one.
  if (!senses.fingerDown()) hands.press(senses.pointer());
  hands.glance(6);
  hands.moveTo(*target, 8);
  hands.release();
  return true;
}

bool pickUp(Hands& hands, std::optional<Point> point) {
  if (point) hands.press(*point);
  return point.has_value();
}

bool sort(const Senses& senses, Hands& hands, const Seen& task) {
  if (const Seen arrow = senses.arrow()) {
    const Rect way = arrow->bounds();
    // The drag runs along the arrow's lower edge: with x 100, width 50 and bottom 300 it goes from
    // (100, 300) to (150, 300).
    hands.drag({way.x, way.bottom()}, {way.right(), way.bottom()});
    return true;
  }
  const std::vector<Seen> spread = senses.pressable(task);
  return !spread.empty() && pickUp(hands, senses.reach(spread.back()));
}

}  // namespace

bool shop(const Senses& senses, Hands& hands) {
  const Seen shelf = senses.inLevel("store");
  const Seen task = senses.inLevel("dragbg");
  if (!shelf && !task && !senses.inLevel("objjk")) return false;
  if (senses.inLevel("nextbt")) return hands.tap(senses.inLevel("nextbt"));
  if (senses.carried()) return deliver(senses, hands);
  if (task) return sort(senses, hands, task);
  if (!shelf) return pickUp(hands, senses.fingertip());

  const std::vector<Seen> items = Senses::all(
      shelf, [](const Node& item) { return Senses::takesPresses(item) && item.bounds().overlaps(kStageBox); });
  if (items.empty() || senses.blocked()) return false;
  const Seen list = senses.inLevel("panel");
  return list ? followList(senses, hands, list, items) : tapWhatShakes(items, hands);
}

}  // namespace saporia
