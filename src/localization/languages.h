// The 27 languages, in the order of the chooser, and the rule that picks one of them at a start.
#pragma once

#include <array>
#include <string_view>

namespace saporia {

struct LocLanguage {
  std::string_view iconLabel;  // unique; names its flag and its string tables
  std::string_view shortCode;  // matched against the device and stored; "EN" and "AR" stand twice
  std::string_view longName;   // its own name for itself
  std::string_view tag;        // chooses the font
  int sizeOffset = 0;          // added to the size of every fitted text
};

inline constexpr std::array<LocLanguage, 27> kLanguages{{
    {"en_us", "EN", "english", "en-US"}, {"en_uk", "EN", "english", "en-GB"}, {"ru", "RU", "русский", "ru"},
    {"fr", "FR", "français", "fr", -1},  {"es_ar", "AR", "español", "es-AR"}, {"es_mx", "MX", "español", "es-MX"},
    {"br", "BR", "português", "pt-BR"},  {"pt", "PT", "português", "pt"},     {"nl", "NL", "nederlands", "nl"},
    {"zh", "ZH", "中文", "zh"},          {"de", "DE", "deutsch", "de"},       {"es", "ES", "español", "es"},
    {"it", "IT", "italiano", "it"},      {"ja", "JA", "日本語", "ja"},        {"pl", "PL", "język polski", "pl", -1},
    {"sv", "SV", "svenska", "sv", -2},   {"tr", "TR", "türkçe", "tr"},        {"ko", "KO", "한국어", "ko"},
    {"ar", "AR", "العربية", "ar"},       {"ms", "MS", "bahasa Melayu", "ms"}, {"th", "TH", "ไทย", "th"},
    {"da", "DA", "dansk", "da"},         {"fi", "FI", "suomi", "fi"},         {"hu", "HU", "magyar", "hu"},
    {"nb", "NB", "norsk bokmål", "nb"},  {"hi", "HI", "हिन्दी, हिंदी", "hi"},   {"cs", "CS", "čeština", "cs"},
}};

// The language for a code such as "de" or "zh-TW". Of two that share the code it is the one labelled `pickedLabel`,
// or else the later; for an unknown code it is the first of the list.
const LocLanguage& languageFor(std::string_view code, std::string_view pickedLabel = {});

}  // namespace saporia
