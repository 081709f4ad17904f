// A cooking level is a list of steps. Each is read once, when the level is built, into a function that starts its
// work and calls `next` when that is done. This header has the words that steps are made of, and their reader.
#pragma once

#include <set>

#include "levels/steps/worktop.h"

namespace saporia {

using Step = std::function<void(const Action& next)>;

// What is done to a clip's playhead: none, on, next, step, last, "from N" (plays) or "to N" (stands).
class Playhead {
 public:
  explicit Playhead(const Value& text);
  void apply(Clip& clip) const;

 private:
  enum class Move { None, On, Next, Step, Last, From, To };

  Move move_ = Move::None;
  int frame_ = 0;
};

// A point of the level: [x, y], or [node, dx, dy] beside wherever that node stands when it is needed.
struct Spot {
  Node* beside = nullptr;
  Point offset;

  Point in(const Level& level) const { return beside ? level.toLocal(beside->toStage({})) + offset : offset; }
};

class StepReader {
 public:
  // `defaults` holds, under each verb, what its steps may leave out, and under `picks` the kinds of pick; `scene` is
  // the level's.
  StepReader(Worktop& worktop, std::vector<Value> defaults, Value scene = Value())
      : worktop(worktop), defaults_(std::move(defaults)), scene_(std::move(scene)) {}

  // One step, or a list that runs in order.
  Step read(const Value& steps);

  Clip& clip(const Value& name);
  std::vector<Clip*> clips(const Value& names);
  // None for an absent value and for `none`; so too the following.
  Clip* optionalClip(const Value& name);
  std::optional<Spot> spot(const Value& value);
  std::vector<std::string> sounds(const Value& ids) const;
  // The ingredient that the scene puts in a clip as its item, such as the oil of a bottle of oil; none if it has none.
  const Ingredient* foodOf(const Value& name) const;
  // Also notes that the level answers it.
  std::string callback(const Value& name);
  // `step` with the keys that it lacks taken from the defaults under `group`, and in that under `entry` if given.
  Value withDefaults(const Value& step, std::string_view group, std::string_view entry = {}) const;

  bool mentioned(const Clip& clip) const { return mentioned_.contains(&clip); }
  const std::set<std::string>& callbacks() const { return callbacks_; }

  Worktop& worktop;

 private:
  Step readOne(const Value& step);

  std::vector<Value> defaults_;  // the nearest first
  Value scene_;
  std::set<const Clip*> mentioned_;
  std::set<std::string> callbacks_;
};

void playSounds(Level& level, const std::vector<std::string>& ids);

// The verbs that have files of their own.
Step readItem(StepReader& reader, const Value& step);
Step readCarry(StepReader& reader, const Value& step);
Step readEnter(StepReader& reader, const Value& step);
Step readMove(StepReader& reader, const Value& step);
Step readTap(StepReader& reader, const Value& step);
Step readHold(StepReader& reader, const Value& step);
Step readSwipe(StepReader& reader, const Value& step);
Step readRub(StepReader& reader, const Value& step);
Step readStir(StepReader& reader, const Value& step);
Step readRoll(StepReader& reader, const Value& step);

// Runs the steps one after another. What it starts points back into it, so it must last as long as the level.
Step inOrder(std::vector<Step> steps);
// A step that is over as soon as it has acted.
Step instant(Action action);

}  // namespace saporia
