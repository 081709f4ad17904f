// The characters of UTF-8 text, and their case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace saporia {

enum class Case {
  No,  // unchanged
  Up,
  Low,
  UpFirst,     // the first letter of the first word; the others stay as they are
  UpFirstAll,  // the first letter after each blank too
};

// One view for each code point, or for each byte that is not part of one.
std::vector<std::string_view> charactersOf(std::string_view text);

// Empty if there is no such code point.
std::string utf8Of(int codePoint);

// As `language`, a tag such as "tr" or "de-AT", writes the case; without one, as most languages do.
std::string withCase(std::string_view text, Case mode, std::string_view language = {});

}  // namespace saporia
