/*
 * Reads the stage and answers what a player could notice on it. Searches go through `walk`, which
 * visits a parent before its children and leaves out hidden branches, so the last match is taken
 * for the topmost. Whether something can be pressed is settled by asking the pointer what lies at
 * a point, through `under` and `reach`. The cues depend on `level`, so none is found while the
 * curtain is over the stage.
 */
#include "playtest/player/senses.h"

#include <algorithm>

#include "art/compose.h"

namespace saporia {
namespace {

// Where a press is tried, in shares of a node's box, from the middle outwards.
constexpr double kShares[] = {0.5, 0.3, 0.7, 0.1, 0.9};

// Looks at the node's own flags only. `walk` comes down from above and has already passed the
// ancestors, whereas `ifShowing` asks the node itself through `showing`.
bool shown(const Node& node) { return node.visible && node.present; }

Seen ifShowing(const Node* node) { return node && node->showing() ? node : nullptr; }

template <class Visit>
void walk(const Node& node, const Visit& visit) {
  if (!shown(node)) return;
  visit(node);
  for (const auto& child : node.children()) walk(*child, visit);
}

// The climb ends at the root's null parent, which gives false. A node counts as being within
// itself.
bool isWithin(const Node* node, const Node& ancestor) {
  return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

// One ancestor that ignores input is enough.
bool takesNoInput(const Node* node) { return node && (node->input == Input::Ignore || takesNoInput(node->parent())); }

const Mark* markOf(const Node& node, std::string_view prop) {
  for (const Mark& mark : node.drawing()) {
    const auto* sprite = std::get_if<Sprite>(&mark.what);
    // A mark with no alpha is passed over, so a faded-out prop does not count as a cue.
    if (sprite && sprite->prop->name == prop && mark.alpha > 0) return &mark;
  }
  return nullptr;
}

}  // namespace

Seen Senses::stage() const { return &game_.stage().root(); }

Seen Senses::level() const {
  const Seen curtain = showing("screen_mc");
  // A curtain that is showing but parked wholly off the stage hides nothing.
  if (curtain && curtain->bounds().overlaps(kStageBox)) return nullptr;
  return showing("bgClip");
}

Seen Senses::showing(const std::string& path) const { return ifShowing(game_.find(path)); }

Seen Senses::inLevel(const std::string& path) const {
  const Seen scene = level();
  return scene ? ifShowing(scene->find(path)) : nullptr;
}

std::vector<Seen> Senses::all(const Seen& within, const Test& test) {
  std::vector<Seen> found;
  // Accepting null lets callers pass `level()` or a failed lookup straight in and get an empty
  // list.
  if (!within) return found;
  walk(*within, [&](const Node& node) {
    if (test(node)) found.emplace_back(&node);
  });
  return found;
}

Seen Senses::named(const Seen& within, std::string_view name) {
  const std::vector<Seen> found = all(within, [name](const Node& node) { return node.name() == name; });
  return found.empty() ? nullptr : found.back();
}

std::vector<const Sprite*> Senses::sprites(const Node& node) {
  std::vector<const Sprite*> found;
  walk(node, [&found](const Node& part) {
    for (const Mark& mark : part.drawing()) {
      if (const auto* sprite = std::get_if<Sprite>(&mark.what)) found.push_back(sprite);
    }
  });
  return found;
}

bool Senses::draws(const Node& node, std::string_view prop) {
  return std::ranges::any_of(sprites(node), [prop](const Sprite* sprite) { return sprite->prop->name == prop; });
}

bool Senses::takesPresses(const Node& node) {
  return node.listens(Pointer::Press) || node.listens(Pointer::Click) || node.listens(Pointer::DoubleTap);
}

Seen Senses::under(Point point) const { return &game_.stage().pointer().nodeAt(point); }

bool Senses::blocked() const { return under(kStageBox.centre())->input == Input::Shield; }

std::optional<Point> Senses::reach(const Seen& node) const {
  if (!node) return std::nullopt;
  // Clipped first, so the shares are spread over the part that is on the stage and no try is
  // wasted outside it.
  const Rect box = node->bounds().intersected(kStageBox);
  if (box.empty()) return std::nullopt;
  // Tries up to 25 points, the whole middle row first. For a clipped box at x 100 and 200 wide,
  // that row is tried at x 200, 160, 240, 120 and 280.
  for (const double down : kShares) {
    for (const double across : kShares) {
      const Point point{box.x + box.width * across, box.y + box.height * down};
      // A hit on a descendant counts, but a hit on anything lying over the node does not.
      if (isWithin(under(point).get(), *node)) return point;
    }
  }
  return std::nullopt;
}

std::vector<Seen> Senses::pressable(const Seen& within) const {
  // Testing for listeners first spares the many hit tests of `reach` for nodes that would not
  // respond.
  return all(within, [this](const Node& node) { return takesPresses(node) && reach(&node); });
}

// Cues take no input, which spares painting the stations to look for them.
Seen Senses::cue(std::string_view prop) const {
  const std::vector<Seen> found = all(level(), [prop](const Node& node) {
    const Mark* mark = takesNoInput(&node) && node.alpha > 0 ? markOf(node, prop) : nullptr;
    // It is the prop's own box that must touch the stage, since the node may draw other things as
    // well.
    return mark && node.stageTransform().apply(mark->bounds()).overlaps(kStageBox);
  });
  return found.empty() ? nullptr : found.back();
}

std::optional<Point> Senses::fingertip() const {
  const Seen hand = cue("hand");
  if (!hand) return std::nullopt;
  // `cue` returns only nodes for which `markOf` found this prop, so the result can be dereferenced
  // here. The hand may be partly on the stage with its tip outside, hence the check that follows.
  const Point tip = hand->toStage(anchorPoint({*markOf(*hand, "hand")}, "tip", {}));
  return kStageBox.contains(tip) ? std::optional(tip) : std::nullopt;
}

Seen Senses::arrow() const { return cue("arrow"); }

std::optional<Gesture> Senses::hint() const {
  constexpr std::pair<const char*, Gesture> kCards[] = {{"pl.tilt", Gesture::Tilt}, {"pl.shake", Gesture::Shake},
                                                        {"pl.hold", Gesture::Hold}, {"pl.rub", Gesture::Rub},
                                                        {"pl.tap", Gesture::Tap},   {"pl.roll", Gesture::Roll}};
  const Node* container = game_.find("cont_mc");
  // While the curtain hides the level there is no hint either, so a skill that waits for its card
  // to go also stops then.
  if (!container || !level()) return std::nullopt;
  // The overlays are looked for among the siblings of `cont_mc`, not inside it.
  for (const auto& overlay : container->parent()->children()) {
    if (!shown(*overlay) || !dynamic_cast<const HintOverlay*>(overlay.get())) continue;
    for (const auto& [card, gesture] : kCards) {
      if (overlay->find(card)) return gesture;
    }
  }
  return std::nullopt;
}

// A dragged node that is no longer showing counts as nothing carried.
Seen Senses::carried() const { return ifShowing(game_.stage().pointer().dragged()); }

Point Senses::pointer() const { return game_.stage().pointer().position(); }

bool Senses::fingerDown() const { return game_.stage().pointer().isDown(); }

bool Senses::canTilt() const { return game_.stage().motionSource() != MotionSource::None; }

}  // namespace saporia
