/*
 * Field is a view on a JSON value that it does not own, so the parsed document must outlive the
 * fields and spans taken from it. A missing key gives a Field without a value, and a lookup on
 * that gives another, so chained lookups need no checks in between. The bounded number(),
 * integer() and flag() build on the plain number(), which falls back on text() for numbers sent as
 * strings.
 */
#include "crosspromo/json_fields.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "localization/unicode.h"

namespace saporia {
namespace {

constexpr int kDeepestNesting = 16;  // copying and writing JSON take stack for every level

bool nestedWithin(const Json& json, int levels) {
  if (!json.is_structured()) return true;
  // Sixteen lists inside one another pass and a seventeenth fails, even if empty. The level is
  // checked before going deeper, so this recursion is bounded too.
  return levels > 0 &&
         std::all_of(json.begin(), json.end(), [levels](const Json& item) { return nestedWithin(item, levels - 1); });
}

}  // namespace

Json parseJson(std::string_view text) {
  // The last argument turns exceptions off; a text that cannot be parsed comes back as a discarded
  // value.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !nestedWithin(json, kDeepestNesting)) return nullptr;
  return json;
}

Field::operator bool() const { return json_ && !json_->is_null(); }

bool Field::isList() const { return json_ && json_->is_array(); }

bool Field::isObject() const { return json_ && json_->is_object(); }

Field Field::operator[](const char* key) const {
  return isObject() && json_->contains(key) ? Field(json_->at(key)) : Field();
}

std::span<const Json> Field::items() const {
  if (!isList()) return {};
  return std::span(json_->get_ref<const Json::array_t&>()).first(std::min(json_->size(), kMostEntries));
}

std::span<const Json> Field::games() const {
  const auto all = (*this)["games"].items();
  // A total of 5 with 3 games gives 3; a negative or missing total gives none.
  return all.first(std::min<std::size_t>(std::max((*this)["total"].integer(), 0), all.size()));
}

double Field::number(double absent) const {
  if (json_ && json_->is_number()) return json_->get<double>();
  const std::string digits = text();
  const char* end = digits.data() + digits.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // The whole text must be the number: "12" counts, while "12px" and an empty text give the
  // default. The finite check is there because from_chars also accepts "inf" and "nan".
  return error == std::errc() && stop == end && std::isfinite(value) ? value : absent;
}

double Field::number(double absent, double least, double most) const { return std::clamp(number(absent), least, most); }

int Field::integer() const {
  // Bounded before the cast, as casting a double that an int cannot hold is undefined. Fractions
  // are cut off, so 2.9 gives 2.
  return static_cast<int>(number(0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Field::flag(bool absent) const {
  // The text "0" is false, but "true" as a text is no number and gives the default.
  return json_ && json_->is_boolean() ? json_->get<bool>() : number(absent ? 1 : 0) != 0;
}

std::string Field::text(std::string_view absent) const {
  if (json_ && json_->is_string()) return json_->get<std::string>();
  return json_ && json_->is_number() ? json_->dump() : std::string(absent);
}

std::string Field::label(std::size_t mostCharacters) const {
  const std::string whole = text();
  const auto characters = charactersOf(whole);
  std::string shown;
  for (const std::string_view character : std::span(characters).first(std::min(mostCharacters, characters.size()))) {
    // Control characters other than a line feed become spaces.
    shown += static_cast<unsigned char>(character.front()) < ' ' && character != "\n" ? " " : character;
  }
  return shown;
}

std::string Field::serialised() const { return json_ ? json_->dump() : "null"; }

}  // namespace saporia
