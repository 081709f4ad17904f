// The consent state: named values that the popup scripts set, kept in the store "kelEU" together with the script that
// asked for them. A name's prefix, "int_", "num_", "bol_" or "str_", gives its type; other names hold nothing.
#pragma once

#include <map>

#include "platform/object_store.h"
#include "platform/url.h"
#include "privacy/script_value.h"

namespace saporia {

class GlobalValues {
 public:
  explicit GlobalValues(ObjectStores& stores);

  ScriptValue getVal(std::string_view name) const;
  // A value that reads "null" is stored as no value.
  void setVal(std::string_view name, const ScriptValue& value);
  void setUnconverted(const std::string& name, double number) { dicVal_[name] = number; }

  bool has(std::string_view name) const { return hasValue(getVal(name)); }
  // Whether it has a value other than 0.
  bool isSet(std::string_view name) const { return truthOf(getVal(name)); }
  bool isOne(std::string_view name) const { return getVal(name) == ScriptValue(1.0); }

  // What the consent callback carries.
  Query report() const;

  // The script that was parsed last while `int_agree` had no value; empty if there was none.
  std::string keptScript() const;
  void keepScript(const std::string& script);

  void save();
  // Writes the kept script, and the values too if they have ever been saved: popups left half-way leave no answers.
  void flush();

 private:
  ObjectStore& store_;
  std::map<std::string, ScriptValue, std::less<>> dicVal_;
  bool saved_ = false;
};

}  // namespace saporia
