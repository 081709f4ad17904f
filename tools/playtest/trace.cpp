/*
 * Turns trace events into JSON objects, and those into single lines. An event's object starts with
 * its tick and kind, followed by the fields of that kind, and the ordered JSON type keeps them in
 * this sequence when they are written.
 */
#include "playtest/trace.h"

#include <nlohmann/json.hpp>

namespace saporia {

using Json = nlohmann::ordered_json;

Json jsonOf(const TraceEvent& event) {
  const auto object = [&event](const char* kind, const Json& details) {
    Json all{{"tick", event.tick}, {"event", kind}};
    all.update(details);
    return all;
  };
  switch (event.kind) {
    case TraceEvent::Kind::Screen:
      return object("screen", {{"label", event.name}});
    case TraceEvent::Kind::Level:
      return object("level", {{"recipe", event.recipe}, {"level", event.level}});
    case TraceEvent::Kind::Input:
      return object("input", {{"kind", event.name}, {"x", event.position.x}, {"y", event.position.y}});
    case TraceEvent::Kind::Sound:
      return object("sound", {{"id", event.name}});
    case TraceEvent::Kind::Music:
      return object("music", {{"id", event.name}});
    case TraceEvent::Kind::Callback:
      return object("callback", {{"clip", event.clip}, {"frame", event.frame}, {"name", event.name}});
  }
  return {};
}

// An indent of -1 puts everything on one line. Invalid UTF-8 is written as replacement characters,
// where the library's default would throw.
std::string lineOf(const Json& object) { return object.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string lineOf(const TraceEvent& event) { return lineOf(jsonOf(event)); }

}  // namespace saporia
