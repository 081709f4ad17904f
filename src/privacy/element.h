// The base of all elements of a popup, and by itself the invisible "ctrl" element: the command lists that run when it
// is made, when it is pressed and on every tick.
#pragma once

#include "content/prop_library.h"
#include "privacy/script_object.h"

namespace saporia {

// What the interpreter lends to its elements.
struct ElementContext {
  const PropLibrary& props;
  int year;
  // Takes a copy of the list, because its commands may replace it or remove its element.
  std::function<void(std::string list)> parseCmdList;
};

class KelEf : public ScriptObject {
 public:
  KelEf(Stage& stage, std::string name, const ElementContext& context);

  const std::string& onPress() const { return onPress_; }
  // The list for every tick ("enter frame").
  const std::string& onEf() const { return onEf_; }
  // Whether it will ever run another command.
  virtual bool hasCommands() const { return !onPress_.empty() || !onEf_.empty(); }

 protected:
  const ElementContext& context() const { return context_; }

 private:
  const ElementContext& context_;
  bool clicked_ = false;
  std::string onPress_;
  std::string onEf_;
};

// Makes the element that the name's prefix asks for, inside `popup`; none for an unknown prefix.
KelEf* makeElement(Node& popup, const std::string& name, const ElementContext& context);

}  // namespace saporia
