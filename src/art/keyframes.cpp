/*
 * Reads keys from content values and turns them into a pose for a given frame, with which a
 * picture is painted. Each key is completed from the one before it as it is read, so a lookup
 * needs only the keys on either side of the frame. An actor tests the real frame against its spans
 * first and only then folds it into its cycle.
 */
#include "art/keyframes.h"

#include <algorithm>
#include <cmath>

#include "art/compose.h"

namespace saporia {

Pose Pose::changedBy(const Value& map) const {
  return {map["at"].point(at), map["scale"] ? pairOf(map["scale"], 1) : scale, map["rotation"].number(rotation),
          map["alpha"].number(alpha)};
}

Keyframes::Keyframes(const Value& keys, Pose start) : start_(start) {
  for (const auto& [name, change] : keys.entries()) {
    change.only({"at", "scale", "rotation", "alpha", "linear"});
    const int frame = std::atoi(name.c_str());
    // Starting from 0 makes 1 the lowest frame allowed, and also refuses a name that is no number,
    // which atoi reads as 0.
    if (frame <= (keys_.empty() ? 0 : keys_.back().frame)) change.fail("keys are frame numbers in rising order");
    // With alpha 0.5 at frame 10 and only `at` given at frame 20, alpha is still 0.5 at 20.
    keys_.push_back(
        {frame, (keys_.empty() ? start : keys_.back().pose).changedBy(change), change["linear"].flag(false)});
  }
}

Pose Keyframes::at(double frame) const {
  if (keys_.empty()) return start_;
  const auto next = std::ranges::find_if(keys_, [frame](const Key& key) { return key.frame > frame; });
  // Before the first key its pose already holds; the start pose itself shows only when there are
  // no keys.
  if (next == keys_.begin()) return next->pose;
  if (next == keys_.end()) return keys_.back().pose;
  const double even = progress(frame, std::prev(next)->frame, next->frame);
  const double t = next->linear ? even : smooth(even);
  const Pose& from = std::prev(next)->pose;
  const Pose& to = next->pose;
  return {lerp(from.at, to.at, t), lerp(from.scale, to.scale, t), std::lerp(from.rotation, to.rotation, t),
          std::lerp(from.alpha, to.alpha, t)};
}

FrameSpans::FrameSpans(const Value& spans) {
  if (!spans) return;
  const std::vector<Value> items = spans.items();
  // [3, 8] holds no list and is one span; [[3, 8], [12, 14]] is two.
  const bool several = std::ranges::any_of(items, &Value::isList);
  for (const Value& span : several ? items : std::vector{spans}) {
    const std::vector<int> ends = span.integers();
    if (ends.empty() || ends.size() > 2) span.fail("expected a frame or [first, last]");
    spans_.emplace_back(ends.front(), ends.back());
  }
}

bool FrameSpans::contains(int frame) const {
  return spans_.empty() ||
         std::ranges::any_of(spans_, [frame](const auto& span) { return frame >= span.first && frame <= span.second; });
}

Actor::Actor(const Pantry& pantry, const Value& actor)
    : picture_(pantry.draw(
          actor.only({"picture", "during", "keys", "cycle", "at", "scale", "rotation", "alpha"})["picture"])),
      during_(actor["during"]),
      keys_(actor["keys"], Pose{}.changedBy(actor)),
      cycle_(actor["cycle"].integer(0)) {}

void Actor::paint(Drawing& drawing, int frame) const {
  if (!during_.contains(frame)) return;
  // Frames count from 1: in a cycle of 10, frame 10 stays 10 and frame 11 becomes 1.
  const Pose pose = keys_.at(cycle_ > 0 ? (frame - 1) % cycle_ + 1 : frame);
  append(drawing, picture_, pose.matrix(), pose.alpha);
}

}  // namespace saporia
