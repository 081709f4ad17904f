/*
 * Escapes outside text and wraps markup in a font family.
 */
#include "stage/markup.h"

#include <cctype>

namespace saporia {

std::string escaped(std::string_view text) {
  std::string markup;
  for (const char letter : text) {
    // Each input character is replaced once, so text that is already escaped is escaped again:
    // "&lt;" becomes "&amp;lt;".
    markup += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : std::string(1, letter);
  }
  return markup;
}

std::string familyOfFont(std::string name) {
  // The first word found wins, so "sans" must stand before "serif"; otherwise "sans-serif" would
  // count as a serif font.
  constexpr std::pair<const char*, const char*> kFamilyByWord[] = {
      {"mono", "monospace"}, {"typewriter", "monospace"}, {"courier", "monospace"}, {"sans", ""},
      {"serif", "serif"},    {"times", "serif"},          {"georgia", "serif"}};
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (const auto& [word, family] : kFamilyByWord) {
    if (name.find(word) != std::string::npos) return family;
  }
  return "";
}

std::string inFamily(const std::string& family, const std::string& markup) {
  // The markup goes in as it is, so outside words must be escaped beforehand.
  return family.empty() ? markup : "<span face=\"" + family + "\">" + markup + "</span>";
}

}  // namespace saporia
