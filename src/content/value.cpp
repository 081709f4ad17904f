/*
 * Turns YAML into a tree of `Value`s that know their file and line, so that errors can point at
 * them. `ValueBuilder` converts the whole document at once, and the YAML nodes are not needed
 * afterwards. Looking up a key that is missing gives an absent value instead of an error; the
 * typed readers then either accept it as empty or refuse it through `expected`, which throws.
 */
#include "content/value.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "content/asset_directory.h"

namespace saporia {

// `kind` tells which of `text`, `items` and `entries` is filled. `entries` keeps the order of the
// file.
struct Value::Data {
  enum class Kind { Absent, Scalar, List, Map };

  Kind kind = Kind::Absent;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;  // of an absent value: the key that was asked for
  std::vector<Value> items;
  Entries entries;
};

struct ValueBuilder {
  std::shared_ptr<const std::string> file;
  Value::Blanks blanks;

  Value buildMember(const YAML::Node& node, const YAML::Node* key = nullptr) const {
    Value member = build(node, key);
    // YAML takes ` #` as the start of a comment, so an unquoted colour leaves its key without a
    // value. The root is not checked here, so an empty document gives an absent value even when
    // blanks are refused.
    if (!member && blanks == Value::Blanks::Refused) {
      member.fail((key ? "'" + key->Scalar() + "'" : "an item") + " has no value; a colour goes in quotes");
    }
    return member;
  }

  // The parser places an empty value at whatever follows it, so it takes the line of its key.
  Value build(const YAML::Node& node, const YAML::Node* ownKey = nullptr) const {
    using Kind = Value::Data::Kind;
    auto data = std::make_shared<Value::Data>();
    data->file = file;
    // The parser counts lines from 0.
    data->line = (ownKey && node.IsNull() ? *ownKey : node).Mark().line + 1;
    if (node.IsScalar()) {
      data->kind = Kind::Scalar;
      data->text = node.Scalar();
    } else if (node.IsSequence()) {
      data->kind = Kind::List;
      for (const YAML::Node& item : node) data->items.push_back(buildMember(item));
    } else if (node.IsMap()) {
      data->kind = Kind::Map;
      for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        if (std::ranges::count(data->entries, key, &Value::Entries::value_type::first) > 0) {
          // Building the key as a value gives the error the place of the second mention.
          build(entry.first).fail("'" + key + "' is given twice");
        }
        data->entries.emplace_back(key, buildMember(entry.second, &entry.first));
      }
    }
    return Value(std::move(data));
  }
};

namespace {

template <class Number>
bool readWhole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The text must be used up to its end: as an int, `2.5` stops at the point and is refused.
  return result.ec == std::errc{} && result.ptr == end;
}

std::string listed(Value::Names names) {
  std::string list;
  for (const std::string_view name : names) list += " " + std::string(name);
  return list;
}

}  // namespace

// Even an empty value has data, so the readers use `data_` without testing it.
Value::Value() : data_(std::make_shared<Data>()) {}

Value Value::load(const std::string& file, Blanks blanks) { return parse(readAsset(file), file, blanks); }

Value Value::parse(const std::string& yaml, const std::string& fileName, Blanks blanks) {
  try {
    return ValueBuilder{std::make_shared<std::string>(fileName), blanks}.build(YAML::Load(yaml));
  } catch (const YAML::Exception& failure) {
    throw ContentError(fileName + ":" + std::to_string(failure.mark.line + 1) + ": " + failure.msg);
  }
}

Value::operator bool() const { return data_->kind != Data::Kind::Absent; }
bool Value::isScalar() const { return data_->kind == Data::Kind::Scalar; }
bool Value::isList() const { return data_->kind == Data::Kind::List; }
bool Value::isMap() const { return data_->kind == Data::Kind::Map; }

Value Value::operator[](std::string_view key) const {
  for (const auto& [name, value] : data_->entries) {
    if (name == key) return value;
  }
  // The absent value takes the place of the map and remembers the key for the message in
  // `expected`. It has no entries, so a further lookup in it is absent too.
  return Value(std::make_shared<Data>(Data{Data::Kind::Absent, data_->file, data_->line, std::string(key)}));
}

const Value::Entries& Value::entries() const {
  // An absent value is often a temporary, as in a loop over `map["key"].entries()`, which its entries must outlive.
  static const Entries kNone;
  if (!*this) return kNone;
  if (!isMap()) expected("a map");
  return data_->entries;
}

// A single value counts as a list of one, so `stop` and `[stop]` read alike; a map is one item as
// well. An absent value gives no items.
std::vector<Value> Value::items() const { return isList() || !*this ? data_->items : std::vector{*this}; }

// Returns the value itself, so that the check can stand in front of a lookup. An absent value has
// no keys and passes.
const Value& Value::only(Names keys, Names moreKeys) const {
  for (const auto& [key, value] : entries()) {
    if (std::ranges::count(keys, key) + std::ranges::count(moreKeys, key) == 0) {
      value.fail("unknown key '" + key + "'; known here:" + listed(keys) + listed(moreKeys));
    }
  }
  return *this;
}

// Keys of this value win and the defaults fill the gaps: `{a: 1}` over `{a: 2, b: 3}` gives a 1
// and b 3. Only the top level is merged; a nested map is taken whole from one side.
Value Value::over(const Value& defaults) const {
  if (!*this) return defaults;
  auto merged = std::make_shared<Data>(*data_);
  // Going through `entries()` refuses a list or a scalar.
  merged->entries = entries();
  for (const auto& entry : defaults.entries()) {
    if (!(*this)[entry.first]) merged->entries.push_back(entry);
  }
  return Value(std::move(merged));
}

const std::string& Value::text() const {
  if (!isScalar()) expected("a word");
  return data_->text;
}

double Value::number() const {
  double number = 0;
  // `from_chars` also reads `inf` and `nan`, hence the test for a finite number.
  if (!isScalar() || !readWhole(data_->text, number) || !std::isfinite(number)) expected("a number");
  return number;
}

int Value::integer() const {
  int number = 0;
  if (!isScalar() || !readWhole(data_->text, number)) expected("a whole number");
  return number;
}

// The position in the list is the answer, so `true` has to stay second; other words such as `yes`
// are refused.
bool Value::flag() const { return indexIn({"false", "true"}) == 1; }

Point Value::point() const {
  // Uses the raw items, which are empty for a scalar, a map or an absent value, so the size test
  // refuses these too.
  if (data_->items.size() != 2) expected("[x, y]");
  return {data_->items[0].number(), data_->items[1].number()};
}

Rect Value::rect() const {
  const auto& items = data_->items;
  if (items.size() != 4) expected("[x, y, width, height]");
  return {items[0].number(), items[1].number(), items[2].number(), items[3].number()};
}

Colour Value::colour() const {
  const auto colour = isScalar() ? Colour::parse(data_->text) : std::nullopt;
  // `expected` does not return, which is why the colour can be taken without a further test.
  if (!colour) expected("a colour in quotes, such as \"#e8402e\"");
  return *colour;
}

std::vector<int> Value::integers() const {
  std::vector<int> numbers;
  for (const Value& item : items()) numbers.push_back(item.integer());
  return numbers;
}

std::vector<std::string> Value::texts() const {
  std::vector<std::string> words;
  for (const Value& item : items()) words.push_back(item.text());
  return words;
}

// Callers give the result a meaning by position, so the order of `names` matters as much as the
// words.
int Value::indexIn(Names names) const {
  const auto* found = isScalar() ? std::ranges::find(names, data_->text) : names.end();
  if (found == names.end()) expected("one of:" + listed(names));
  return static_cast<int>(found - names.begin());
}

std::string Value::place() const { return (data_->file ? *data_->file : "?") + ":" + std::to_string(data_->line); }

void Value::fail(const std::string& why) const { throw ContentError(place() + ": " + why); }

void Value::expected(const std::string& what) const {
  // With no `width` in the map, `number()` reports "'width' is missing; expected a number"; with
  // `width: wide` it reports just "expected a number".
  fail(*this || data_->text.empty() ? "expected " + what : "'" + data_->text + "' is missing; expected " + what);
}

}  // namespace saporia
