// The last level of a recipe: one decoration from each category in turn, then done, finish and again. Opening the
// first category, dropping a carried decoration and biting are left to the pointing hand.
#include <algorithm>

#include "playtest/player/skills.h"

namespace saporia {
namespace {

constexpr int kTicksOfSlide = kTicksPerSecond + 3;

Seen either(const Senses& senses, const std::string& path, const std::string& other) {
  return senses.inLevel(path) ? senses.inLevel(path) : senses.inLevel(other);
}

bool tapIfReachable(const Senses& senses, Hands& hands, const std::string& path) {
  if (!senses.reach(senses.inLevel(path))) return false;
  hands.wait(kTicksOfSlide);  // until it has come to rest
  hands.glance();
  hands.wait();
  return hands.tap(senses.inLevel(path));
}

// `variety` keeps the player from always taking the first.
void placeFreeChoice(const Senses& senses, Hands& hands, const Seen& panel, std::size_t variety) {
  std::vector<Seen> free = senses.pressable(panel);
  std::erase_if(free, [](const Seen& node) { return node->name() == "close_mc" || Senses::draws(*node, "lock"); });
  if (free.empty()) return;
  hands.press(*senses.reach(free[variety % free.size()]));
  hands.wait();
  if (const std::optional<Point> target = senses.fingertip()) hands.moveTo(*target);
  hands.release();
}

void openCategory(const Senses& senses, Hands& hands, const Seen& button) {
  if (!senses.reach(button)) {
    for (const char* arrow : {"panelMain_mc.up_mc", "panelMain_mc.down_mc", "panel.next_bt", "panel.prev_bt"}) {
      if (hands.tap(senses.inLevel(arrow))) break;
    }
    hands.wait(kTicksOfSlide);
  }
  hands.tap(button);
  hands.wait(kTicksOfSlide);
}

}  // namespace

bool decorate(const Senses& senses, Hands& hands) {
  const Seen panel = either(senses, "panelChange_mc", "panel1");
  if (!panel || senses.carried()) return false;
  if (tapIfReachable(senses, hands, "again_btn") || tapIfReachable(senses, hands, "finish_btn")) return true;
  if (!senses.reach(Senses::named(panel, "close_mc"))) return tapIfReachable(senses, hands, "done_bt");

  const std::vector<Seen> buttons =
      Senses::all(either(senses, "panelMain_mc.items_mc", "panel.panel"), Senses::takesPresses);
  const auto ringed = std::ranges::find_if(buttons, [](const Seen& button) { return !button->effects.halos.empty(); });
  if (ringed == buttons.end()) return false;
  hands.wait(kTicksOfSlide / 2);
  placeFreeChoice(senses, hands, panel, ringed - buttons.begin());
  if (std::next(ringed) != buttons.end()) {
    openCategory(senses, hands, *std::next(ringed));
  } else {
    tapIfReachable(senses, hands, "done_bt");
  }
  return true;
}

}  // namespace saporia
