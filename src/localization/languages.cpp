/*
 * Reduces a code to two capitals and goes through kLanguages once, noting the latest match in case
 * none has the picked label.
 */
#include "localization/languages.h"

#include "localization/unicode.h"

namespace saporia {

const LocLanguage& languageFor(std::string_view code, std::string_view pickedLabel) {
  // "pt-BR" becomes "PT" and so finds `pt`, not `br`.
  std::string shortCode = withCase(code.substr(0, 2), Case::Up);
  if (shortCode == "NO") shortCode = "NB";  // as Norwegian devices call their language
  const LocLanguage* found = &kLanguages.front();
  for (const LocLanguage& language : kLanguages) {
    if (language.shortCode != shortCode) continue;
    if (language.iconLabel == pickedLabel) return language;
    found = &language;
  }
  return *found;
}

}  // namespace saporia
