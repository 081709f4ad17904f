/*
 * Plays one turn as a loop of looks at the stage. `play` calls `actOnce` until the ticks or the
 * patience run out, and each round offers the stage to the skills in order until one acts.
 * `Interrupted` ends only the round, while `TurnOver` passes through `actOnce` and ends the turn.
 */
#include "playtest/player/player.h"

#include <utility>

namespace saporia {
namespace {

constexpr int kTicksBetweenLooks = 3;
constexpr int kTicksToTakeInAScreen = 8;

}  // namespace

// Members are set up in the order of their declaration, which matters here: the monkey refers to
// the senses and the controls, and the hands keep a pointer to the monkey inside `monkey_`.
Player::Player(HeadlessGame& game, const PlayerOptions& options, Onlooker& onlooker)
    : game_(game),
      senses_(game),
      controls_(game, options.touch, onlooker),
      monkey_(options.monkeySeed ? std::make_optional<Monkey>(senses_, controls_, *options.monkeySeed, options.recipe)
                                 : std::nullopt),
      hands_(senses_, controls_, monkey_ ? &*monkey_ : nullptr),
      skills_(allSkills(options.recipe)) {}

std::optional<std::string> Player::play(long ticks, long patience) {
  const Whereabouts before = game_.whereabouts();
  lastSkill_ = "none";
  idleTicks_ = 0;
  controls_.beginTurn(ticks);
  try {
    while (ticks > 0 && idleTicks_ < patience) actOnce();
  } catch (const TurnOver&) {
    controls_.settle();
  }
  // Asked first, because an exit ends the turn in the same way as a change of screen does.
  if (game_.stage().exited()) return "the game exited";
  if (game_.whereabouts() != before) {
    // The gesture that was cut short may have left the finger down.
    controls_.release();
    newScreen_ = true;
    return std::nullopt;
  }
  const std::string why =
      idleTicks_ >= patience ? "nothing shows what to do" : "not done in " + std::to_string(ticks) + " ticks";
  return why + " (last skill: " + lastSkill_ + ")";
}

void Player::actOnce() {
  const long began = game_.stage().ticks();
  const Skill* acting = nullptr;
  try {
    if (std::exchange(newScreen_, false)) hands_.wait(kTicksToTakeInAScreen);
    for (const Skill& skill : skills_) {
      // Set before the call, so that a skill which the monkey interrupts still counts as having
      // acted.
      acting = &skill;
      if (skill.act(senses_, hands_)) break;
      acting = nullptr;
    }
    hands_.wait(acting ? 1 : kTicksBetweenLooks);
  } catch (const Interrupted&) {
    controls_.settle();
  }
  if (!acting) {
    // Measured on the game's clock, so the ticks of a monkey's burst count as idle too.
    idleTicks_ += game_.stage().ticks() - began;
  } else if (acting != &skills_.front()) {  // dismissing the monkey's dialogs is no progress
    lastSkill_ = acting->name;
    idleTicks_ = 0;
  }
}

}  // namespace saporia
