// Helps to write the markup that a text may hold (`TextStyle::markup`) around words that come from outside.
#pragma once

#include <string>
#include <string_view>

namespace saporia {

// The text with the characters that mean something in markup written as entities.
std::string escaped(std::string_view text);

// The device's "serif" or "monospace" family for a font of that kind; empty for any other, which gets the game's own.
std::string familyOfFont(std::string name);
// The markup set in one of those families.
std::string inFamily(const std::string& family, const std::string& markup);

}  // namespace saporia
