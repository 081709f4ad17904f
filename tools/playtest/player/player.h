// The automatic player. It acts only as a person can: it looks at the stage, lets the first skill that sees its cue
// act by real input, and looks again. So a level that gives no cue, or whose target is covered, stops it.
#pragma once

#include <limits>

#include "playtest/player/skills.h"

namespace saporia {

struct PlayerOptions {
  int recipe = 1;  // the one to choose on the select page
  bool touch = false;
  std::optional<std::uint64_t> monkeySeed;
};

class Player {
 public:
  static constexpr long kEndlessPatience = std::numeric_limits<long>::max();

  Player(HeadlessGame& game, const PlayerOptions& options, Onlooker& onlooker);

  // Plays until the level or the screen changes. Returns why that did not happen within `ticks`, or for `patience`
  // ticks nothing showed what to do; none if it did.
  std::optional<std::string> play(long ticks, long patience = kEndlessPatience);

 private:
  void actOnce();

  HeadlessGame& game_;
  Senses senses_;
  Controls controls_;
  std::optional<Monkey> monkey_;
  Hands hands_;
  std::vector<Skill> skills_;
  std::string lastSkill_;
  long idleTicks_ = 0;
  bool newScreen_ = false;
};

}  // namespace saporia
