// One set of string tables in one current language, and the fields that were written from it. A change of language
// is stored and rewrites them all. The game keeps three: `LOC`, which follows the chooser; the shared instance of the
// dialogs, which stays in the start language; and the cross-promotion client's, with tables of its own.
#pragma once

#include "localization/dictionary.h"
#include "localization/keys.h"
#include "localization/languages.h"
#include "localization/text_fitter.h"
#include "localization/unicode.h"
#include "platform/object_store.h"

namespace saporia {

class Localization {
 public:
  // Starts in the stored language, or else the device's. `tableFolder` is a folder of assets/strings; `name` is logged.
  Localization(Log& log, ObjectStores& stores, std::string deviceLanguage, std::string tableFolder,
               std::string_view name = "Localization");

  const LocLanguage& language() const { return *langNow_; }
  // Makes the stored language current, which another `Localization` may have changed.
  void loadCookiesOrUseOSlangOrSetDefault();
  // The player's own choice.
  void pick(const LocLanguage& language);
  Signal<> changed;  // after the fields have been rewritten

  std::string getTxt(std::string_view key) const { return dictionary_.getTxt(key); }
  // In the case mode, as the current language writes it: Turkish upper case keeps the dot of i.
  std::string inCase(std::string_view text, Case mode) const { return withCase(text, mode, langNow_->tag); }

  // Fits a key's text into the field, starting a point above the field's own size, and again after every change of
  // language. A field keeps the key and all else of its first write.
  void locText(TextField& field, std::string_view key, int maxLine = 3, Case toCase = Case::No, bool toCenter = true);
  // Fits any text, starting at `size` or else the field's own. A field keeps all but the text of its first write.
  void writeInArea(TextField& field, const std::string& text, int maxLine = 1, std::optional<int> size = {},
                   bool toCenter = true);

 private:
  struct Written {
    Ref<TextField> field;
    TextFit fit;
    std::string key;  // empty for an area
    Case toCase = Case::No;
  };

  void changeLang(const LocLanguage& language);
  std::string tableOf(const LocLanguage& language) const;
  // The record of the field's first write, which is this one if there was none.
  static const Written& firstWrite(std::vector<Written>& list, Written write);
  void writeKey(const Written& written) const;

  ObjectStore& store_;
  std::string deviceLanguage_;
  std::string tableFolder_;
  LocalizationDictionary dictionary_;
  const LocLanguage* langNow_ = nullptr;
  std::vector<Written> redrawList_;
  std::vector<Written> redrawListAreas_;
};

}  // namespace saporia
