// What the automatic player can know: what is showing, where it is, what it draws and whether it takes a press. It
// cannot change anything. Every node that it hands out is showing now, and turns null if it is removed.
#pragma once

#include "host/headless_game.h"
#include "levels/hint_overlay.h"

namespace saporia {

using Seen = Ref<const Node>;

class Senses {
 public:
  using Test = std::function<bool(const Node&)>;

  explicit Senses(HeadlessGame& game) : game_(game) {}

  // --- What is showing
  Seen stage() const;
  // The level, unless the curtain hides any of it.
  Seen level() const;
  // By its names from the game's root, such as "select_mc.mode3" or "bgClip.bowl".
  Seen showing(const std::string& path) const;
  // By its names from the level.
  Seen inLevel(const std::string& path) const;
  // `within` and those of its descendants that pass the test, from the bottom up.
  static std::vector<Seen> all(const Seen& within, const Test& test);
  // The topmost descendant of that name, at any depth.
  static Seen named(const Seen& within, std::string_view name);

  // The props that the node and its showing descendants draw, from the bottom up.
  static std::vector<const Sprite*> sprites(const Node& node);
  static bool draws(const Node& node, std::string_view prop);

  // --- What can be pressed
  static bool takesPresses(const Node& node);
  // The node that a press at this point would reach first; the stage if no other.
  Seen under(Point point) const;
  // Whether the level takes no press anywhere for now.
  bool blocked() const;
  // A point on the stage, as near the node's middle as may be, at which a press reaches it or a descendant of it.
  // None if it is covered, off the stage or not listening.
  std::optional<Point> reach(const Seen& node) const;
  // The nodes that take presses and can be reached, from the bottom up. It tries each, so it is slow for many.
  std::vector<Seen> pressable(const Seen& within) const;

  // --- The cues
  // Where the topmost pointing hand of the level points, if that is on the stage.
  std::optional<Point> fingertip() const;
  // The topmost arrow of the level that is on the stage.
  Seen arrow() const;
  // What the hint card shows.
  std::optional<Gesture> hint() const;

  // --- The player's own finger
  Seen carried() const;
  Point pointer() const;
  bool fingerDown() const;
  bool canTilt() const;

 private:
  Seen cue(std::string_view prop) const;

  HeadlessGame& game_;
};

}  // namespace saporia
