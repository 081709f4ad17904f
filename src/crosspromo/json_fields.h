// Reads the JSON of the service and of the caches. Nothing in it is trusted: a field that is missing or of the wrong
// kind reads as null, 0 or empty, and never throws.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

namespace saporia {

using Json = nlohmann::json;

// The most entries that are taken from any list.
inline constexpr std::size_t kMostEntries = 100;

// Null for a text that is no JSON, or is nested deeper than any answer is.
Json parseJson(std::string_view text);

class Field {
 public:
  Field(const Json& json) : json_(&json) {}
  Field(Json&&) = delete;

  // Whether it is there and not null.
  explicit operator bool() const;
  bool isList() const;
  bool isObject() const;

  Field operator[](const char* key) const;
  // The first `kMostEntries` of a list.
  std::span<const Json> items() const;
  // The entries of a list of games: the first `total` of its `games`, or as many as there are.
  std::span<const Json> games() const;

  // A number, or a text that is one.
  double number(double absent = 0) const;
  // Likewise, held between two bounds.
  double number(double absent, double least, double most) const;
  int integer() const;
  bool flag(bool absent = false) const;
  // A text, or a number as it is written.
  std::string text(std::string_view absent = "") const;
  // A text to show, cut to a length that a label can take.
  std::string label(std::size_t mostCharacters = 60) const;

  std::string serialised() const;

 private:
  Field() = default;

  const Json* json_ = nullptr;
};

}  // namespace saporia
