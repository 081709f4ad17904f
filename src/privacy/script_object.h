// A node that a popup script can reach. The script is outside input, so it gets only the properties that the object
// has listed, and their numbers are held within what can be drawn.
#pragma once

#include <map>

#include "privacy/script_value.h"
#include "stage/node.h"

namespace saporia {

// A command that cannot be carried out; it stops the list that it stands in.
struct ScriptFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A path that no object lists; only its own command is skipped.
struct UnknownPath : ScriptFault {
  explicit UnknownPath(std::string_view path) : ScriptFault("no property '" + std::string(path.substr(0, 80)) + "'") {}
};

// The value as a number between the two limits; throws `ScriptFault` if it is no number.
double numberWithin(const ScriptValue& value, double least, double most);

class ScriptObject : public Node {
 public:
  static constexpr double kLongestSide = 4000;

  // Lists the display properties.
  ScriptObject(Stage& stage, std::string name);

  // A path is a property's name, after those of the parts that lead to it: "bg.defPic".
  ScriptValue get(std::string_view path) const;
  void set(std::string_view path, const ScriptValue& value);

 protected:
  using Getter = std::function<ScriptValue()>;
  using Setter = std::function<void(const ScriptValue&)>;

  // Replaces a property of the same name. One that is only read, or only written, has an empty setter or getter.
  void expose(std::string name, Getter getter, Setter setter);
  void exposePart(std::string name, ScriptObject& part) { parts_[std::move(name)] = &part; }
  void exposeInteger(std::string name, int& member);

 private:
  struct Property {
    Getter get;
    Setter set;
  };

  void exposeNumber(std::string name, double& member, double limit);
  void exposeSide(std::string name, double Rect::*side, const std::string& scale);
  // The part that the path leads into, whose name is then taken off the path; none if it leads into no part.
  ScriptObject* enterPart(std::string_view& path) const;
  const Property& property(std::string_view name) const;

  std::map<std::string, Property, std::less<>> properties_;
  std::map<std::string, ScriptObject*, std::less<>> parts_;
};

}  // namespace saporia
