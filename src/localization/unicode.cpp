/*
 * Splits UTF-8 text into code points and changes their case one by one, through utf8proc but for a
 * few letters with rules of their own. withCase() takes its pieces from charactersOf() and sends
 * those that change through converted(). A malformed byte is a piece by itself and comes out
 * unchanged.
 */
#include "localization/unicode.h"

#include <utf8proc.h>

#include <algorithm>

namespace saporia {
namespace {

// The length of the first character; negative if it is malformed.
utf8proc_ssize_t decode(std::string_view text, utf8proc_int32_t& codePoint) {
  return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
}

// Turkish and Azerbaijani write i and ı as two letters in both cases: i İ and ı I.
bool keepsTheDotOfI(std::string_view language) {
  for (const std::string_view turkic : {"tr", "az"}) {
    // The third character tells "tr-TR" from a longer code that merely begins with "tr".
    if (language.starts_with(turkic) && (language.size() == 2 || language[2] == '-' || language[2] == '_')) return true;
  }
  return false;
}

std::string converted(std::string_view character, bool upper, bool dotted) {
  // The call below maps one code point to one, so a result of two letters needs its own line.
  if (upper && character == "ß") return "SS";
  if (dotted && upper && character == "i") return "İ";
  if (dotted && !upper && character == "I") return "ı";
  utf8proc_int32_t codePoint = 0;
  if (decode(character, codePoint) < 0) return std::string(character);
  return utf8Of(upper ? utf8proc_toupper(codePoint) : utf8proc_tolower(codePoint));
}

}  // namespace

std::vector<std::string_view> charactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    // A malformed byte gives a negative length; at least 1 keeps the loop moving. The views point
    // into the caller's text, which must outlive them.
    characters.push_back(text.substr(0, std::max<utf8proc_ssize_t>(1, decode(text, codePoint))));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::string utf8Of(int codePoint) {
  if (!utf8proc_codepoint_valid(codePoint)) return "";
  utf8proc_uint8_t bytes[4];
  return {bytes, bytes + utf8proc_encode_char(codePoint, bytes)};
}

std::string withCase(std::string_view text, Case mode, std::string_view language) {
  const bool dotted = keepsTheDotOfI(language);
  std::string result;
  bool startsWord = true;
  bool inFirstWord = true;
  for (const std::string_view character : charactersOf(text)) {
    // "big red pot" becomes "Big red pot" with UpFirst and "Big Red Pot" with UpFirstAll.
    const bool capital = startsWord && (mode == Case::UpFirstAll || (mode == Case::UpFirst && inFirstWord));
    const bool changes = capital || mode == Case::Up || mode == Case::Low;
    result += changes ? converted(character, mode != Case::Low, dotted) : std::string(character);
    // Only a blank starts a word, not a line break. Leading blanks leave inFirstWord set, so the
    // first word after them still gets its capital.
    startsWord = character == " ";
    if (!startsWord) inFirstWord = false;
  }
  return result;
}

}  // namespace saporia
