// A value of the popup script, and the language's loose conversions between its kinds.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace saporia {

// Made without an argument it is "no value", which scripts write as null.
using ScriptValue = std::variant<std::monostate, bool, double, std::string>;

inline bool hasValue(const ScriptValue& value) { return value.index() != 0; }

// "null", "true", "12.5", "NaN" or the text itself.
std::string textOf(const ScriptValue& value);
// A text may be decimal, or hexadecimal after "0x". An empty one and no value are 0; any other is not-a-number.
double numberOf(const ScriptValue& value);
// Towards zero, wrapped to 32 bits; 0 for not-a-number.
int integerOf(const ScriptValue& value);
// False for no value, 0, not-a-number and the empty text; so the text "false" is true.
bool truthOf(const ScriptValue& value);

}  // namespace saporia
