/*
 * Gathers sounds, screens, levels, callbacks and inputs into one list in order of arrival, and
 * updates the current whereabouts and the playing channels along the way. `setTick` must be called
 * before the events that belong to a tick, since `record` stamps them with the last number set.
 */
#include "host/recorder.h"

#include <utility>

namespace saporia {

using Kind = TraceEvent::Kind;

std::vector<std::string> Recorder::names(Kind kind) const {
  std::vector<std::string> names;
  for (const TraceEvent& event : events_) {
    if (event.kind == kind) names.push_back(event.name);
  }
  return names;
}

std::vector<TraceEvent> Recorder::takeEvents() { return std::exchange(events_, {}); }

std::vector<std::string> Recorder::playing() const {
  std::vector<std::string> ids;
  for (const auto& [channel, id] : playing_) ids.push_back(id);
  return ids;
}

void Recorder::record(TraceEvent event) {
  event.tick = tick_;
  events_.push_back(std::move(event));
}

Channel Recorder::play(const std::string& id, Playback playback) {
  record({playback.loops ? Kind::Music : Kind::Sound, id});
  // Channel numbers start at 1 and are not reused, so the same sound started twice is listed twice
  // by `playing` and each can be stopped alone.
  const Channel channel{++channelsUsed_};
  playing_[channel] = id;
  return channel;
}

void Recorder::screenEntered(const std::string& label) {
  record({Kind::Screen, label});
  if (label == "gamepage" || label == "levelup1") {  // the relay is a step between two levels, not a screen to be on
    whereabouts_.screen = "gamepage";
  } else {
    // Replacing the whole struct resets recipe and level to 0; the branch above changes only the
    // screen and so keeps them.
    whereabouts_ = {label};
  }
}

void Recorder::levelStarted(int recipe, int level) {
  record({.kind = Kind::Level, .recipe = recipe, .level = level});
  whereabouts_.recipe = recipe;
  whereabouts_.level = level;
}

void Recorder::callbackMade(const std::string& clipClass, int frame, const std::string& name) {
  record({.kind = Kind::Callback, .name = name, .clip = clipClass, .frame = frame});
}

}  // namespace saporia
