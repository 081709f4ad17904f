/*
 * Keeps named values in memory and copies them to and from JSON in a store. The prefix of a name
 * decides the conversion, which `typed` does both when a value is set and when it is read.
 * `saved_` links `save` and `flush`: until a first save, or unless saved values were loaded, a
 * flush leaves the values out.
 */
#include "privacy/global_values.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace saporia {
namespace {

constexpr const char* kValuesKey = "level";
constexpr const char* kScriptKey = "defaultSettingsData";

// None if the name has no type.
std::optional<ScriptValue> typed(std::string_view name, const ScriptValue& value) {
  ScriptValue converted;
  if (name.starts_with("int_")) converted = static_cast<double>(integerOf(value));
  if (name.starts_with("num_")) converted = numberOf(value);
  if (name.starts_with("bol_")) converted = truthOf(value);
  if (name.starts_with("str_")) converted = textOf(value);
  // `converted` is still without a value here only if none of the prefixes matched.
  if (!hasValue(converted)) return std::nullopt;
  // Tests the value as given, not as converted. The result then holds an empty value, which
  // `setVal` stores over the old one, whereas `std::nullopt` makes it change nothing.
  return textOf(value) == "null" ? ScriptValue() : converted;
}

ScriptValue fromJson(const nlohmann::json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  return {};
}

nlohmann::json toJson(const ScriptValue& value) {
  if (!hasValue(value)) return nullptr;
  if (const auto* truth = std::get_if<bool>(&value)) return *truth;
  const auto* number = std::get_if<double>(&value);
  // Texts end up here, and so do infinities and NaN, for which JSON has no number.
  if (!number || !std::isfinite(*number)) return textOf(value);
  // Whole numbers are written as integers, 3.0 as 3, while 2.5 stays a fraction.
  return *number == integerOf(value) ? nlohmann::json(integerOf(value)) : nlohmann::json(*number);
}

}  // namespace

GlobalValues::GlobalValues(ObjectStores& stores) : store_(stores.open("kelEU")) {
  const auto stored = store_.data().find(kValuesKey);
  saved_ = stored != store_.data().end() && stored->is_object();
  if (!saved_) return;
  // Stored entries are taken over whatever their names; `getVal` applies the type when one is
  // read.
  for (const auto& entry : stored->items()) dicVal_[entry.key()] = fromJson(entry.value());
}

ScriptValue GlobalValues::getVal(std::string_view name) const {
  const auto entry = dicVal_.find(name);
  return entry == dicVal_.end() ? ScriptValue() : typed(name, entry->second).value_or(ScriptValue());
}

void GlobalValues::setVal(std::string_view name, const ScriptValue& value) {
  if (auto converted = typed(name, value)) dicVal_[std::string(name)] = std::move(*converted);
}

Query GlobalValues::report() const {
  Query query;
  for (const auto& [name, value] : dicVal_) {
    // Goes through the entries directly, so values from `setUnconverted` keep their fractions, and
    // entries without a value are listed too.
    if (name != "int_from_menu") query.emplace_back(name, textOf(value));
  }
  return query;
}

std::string GlobalValues::keptScript() const { return store_.text(kScriptKey).value_or(""); }

void GlobalValues::keepScript(const std::string& script) { store_.set(kScriptKey, script); }

void GlobalValues::save() {
  // Must be set first, because `flush` skips the values without it.
  saved_ = true;
  flush();
}

void GlobalValues::flush() {
  if (saved_) {
    // Starts from an empty object, so that nothing of the former one is left in the store.
    nlohmann::json& stored = store_.data()[kValuesKey] = nlohmann::json::object();
    for (const auto& [name, value] : dicVal_) stored[name] = toJson(value);
  }
  store_.flush();
}

}  // namespace saporia
