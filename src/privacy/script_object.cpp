/*
 * Opens a node to scripts through a table of named getters and setters, which the constructor
 * starts and subclasses extend or override. A path is walked one part at a time, each step taking
 * a name off the front, until the last object looks up what is left in its own table. The stored
 * functions hold `this` or references to members, so an object has to stay where it was built.
 */
#include "privacy/script_object.h"

#include <algorithm>
#include <cmath>

namespace saporia {
namespace {

constexpr double kFarthest = 10000;
constexpr double kLargestScale = 16;

}  // namespace

double numberWithin(const ScriptValue& value, double least, double most) {
  const double number = numberOf(value);
  // The clamp brings infinity to a limit but would let not-a-number through, so that is refused
  // first.
  if (std::isnan(number)) throw ScriptFault("a number is needed");
  return std::clamp(number, least, most);
}

ScriptObject::ScriptObject(Stage& stage, std::string name) : Node(stage, std::move(name)) {
  exposeNumber("x", x, kFarthest);
  exposeNumber("y", y, kFarthest);
  exposeNumber("scaleX", scaleX, kLargestScale);
  exposeNumber("scaleY", scaleY, kLargestScale);
  exposeNumber("rotation", rotation, kFarthest);
  exposeNumber("alpha", alpha, 1);
  exposeSide("width", &Rect::width, "scaleX");
  exposeSide("height", &Rect::height, "scaleY");
  expose(
      "visible", [this] { return visible; }, [this](const ScriptValue& value) { visible = truthOf(value); });
}

void ScriptObject::expose(std::string name, Getter getter, Setter setter) {
  properties_[std::move(name)] = {std::move(getter), std::move(setter)};
}

void ScriptObject::exposeInteger(std::string name, int& member) {
  expose(
      std::move(name), [&member] { return static_cast<double>(member); },
      [&member](const ScriptValue& value) { member = static_cast<int>(numberWithin(value, -kFarthest, kFarthest)); });
}

void ScriptObject::exposeNumber(std::string name, double& member, double limit) {
  expose(
      std::move(name), [&member] { return member; },
      [&member, limit](const ScriptValue& value) { member = numberWithin(value, -limit, limit); });
}

void ScriptObject::exposeSide(std::string name, double Rect::*side, const std::string& scale) {
  expose(
      std::move(name), [this, side] { return transform().apply(localBounds()).*side; },
      [this, side, scale](const ScriptValue& value) {
        // A side is set through its scale: on content 50 wide, a width of 100 sets `scaleX` to 2.
        // Going through `set` keeps the scale's own limit in force, and empty content ignores the
        // value, as there is nothing to divide by.
        if (const double drawn = localBounds().*side; drawn > 0) set(scale, numberOf(value) / drawn);
      });
}

ScriptObject* ScriptObject::enterPart(std::string_view& path) const {
  const std::size_t dot = path.find('.');
  const auto part = parts_.find(path.substr(0, dot));
  // A name without a dot is a property even if a part has the same name. When the first word is no
  // part, the path stays whole, so a property may have a dot in its own name.
  if (dot == std::string_view::npos || part == parts_.end()) return nullptr;
  path.remove_prefix(dot + 1);
  return part->second;
}

const ScriptObject::Property& ScriptObject::property(std::string_view name) const {
  const auto found = properties_.find(name);
  // This is a `ScriptFault` too, so a handler that treats the two differently has to catch
  // `UnknownPath` first.
  if (found == properties_.end()) throw UnknownPath(name);
  return found->second;
}

ScriptValue ScriptObject::get(std::string_view path) const {
  if (const ScriptObject* part = enterPart(path)) return part->get(path);
  const Getter& getter = property(path).get;
  if (!getter) throw ScriptFault("'" + std::string(path) + "' cannot be read");
  return getter();
}

void ScriptObject::set(std::string_view path, const ScriptValue& value) {
  if (ScriptObject* part = enterPart(path)) {
    // These two go to a frame of the part, and no part has more than one.
    if (path != "frameS" && path != "frameP") part->set(path, value);
    return;
  }
  const Setter& setter = property(path).set;
  if (!setter) throw ScriptFault("'" + std::string(path) + "' cannot be set");
  setter(value);
}

}  // namespace saporia
