/*
 * Keeps written fields in step with the current language. locText() and writeInArea() fit a text
 * at once and record its field, each in a list of its own. changeLang() stores the code, loads the
 * table and goes through both lists: a field with a key gets its new text, an area has its present
 * text fitted again. Listeners to `changed` thus find the fields rewritten.
 */
#include "localization/localization.h"

#include <algorithm>
#include <cmath>

#include "content/asset_directory.h"

namespace saporia {
namespace {

constexpr const char* kCodeKey = "loc";
constexpr const char* kPickedKey = "iconLabel";  // tells apart the languages that share a code
constexpr int kSizeForNegative = 29;

}  // namespace

Localization::Localization(Log& log, ObjectStores& stores, std::string deviceLanguage, std::string tableFolder,
                           std::string_view name)
    : store_(stores.open("localization")),
      deviceLanguage_(std::move(deviceLanguage)),
      tableFolder_(std::move(tableFolder)),
      dictionary_(log) {
  log.info(std::string(name) + " v1.73", "");
  // The first language stands in for texts that another lacks. changeLang() refills only the main
  // entries.
  dictionary_.setReserveDictionary(tableOf(kLanguages.front()));
  loadCookiesOrUseOSlangOrSetDefault();
}

void Localization::loadCookiesOrUseOSlangOrSetDefault() {
  const std::string stored = store_.text(kCodeKey).value_or("");
  // changeLang() stores a code, so the device's language counts only while none is stored.
  changeLang(stored.empty() ? languageFor(deviceLanguage_) : languageFor(stored, store_.text(kPickedKey).value_or("")));
}

void Localization::pick(const LocLanguage& language) {
  // Set before changeLang(), whose flush then covers both values.
  store_.set(kPickedKey, std::string(language.iconLabel));
  changeLang(language);
}

void Localization::changeLang(const LocLanguage& language) {
  langNow_ = &language;
  store_.set(kCodeKey, std::string(language.shortCode));
  store_.flush();
  dictionary_.parseAndFillDic(tableOf(language));

  for (const Written& written : redrawList_) {
    if (written.field) writeKey(written);
  }
  for (const Written& area : redrawListAreas_) {
    if (area.field) fitText(*area.field, std::string(area.field->text()), area.fit, language.sizeOffset);
  }
  changed.emit();
}

std::string Localization::tableOf(const LocLanguage& language) const {
  return readAsset(tableFolder_ + "/" + std::string(language.iconLabel) + ".txt");
}

const Localization::Written& Localization::firstWrite(std::vector<Written>& list, Written write) {
  // Fields that no longer exist are dropped here, so the lists do not grow with them. The returned
  // reference holds only until the list next changes.
  std::erase_if(list, [](const Written& written) { return !written.field; });
  const auto first = std::ranges::find(list, write.field.get(), [](const Written& each) { return each.field.get(); });
  return first != list.end() ? *first : list.emplace_back(std::move(write));
}

void Localization::locText(TextField& field, std::string_view key, int maxLine, Case toCase, bool toCenter) {
  // A field of size 24 starts at 25. On a repeated write this value is discarded for the first
  // record's; otherwise each fitting would start from the size that the last one left.
  TextFit fit{static_cast<int>(field.style().size) + 1, maxLine};
  if (toCenter) fit.centreLine = std::trunc(centreLineOf(field));
  writeKey(firstWrite(redrawList_, {&field, fit, std::string(key), toCase}));
}

void Localization::writeInArea(TextField& field, const std::string& text, int maxLine, std::optional<int> size,
                               bool toCenter) {
  const int given = size.value_or(-1);  // -1 too is the field's own size, and a size below it stands for 29
  TextFit fit{given == -1 ? static_cast<int>(field.style().size) : given < -1 ? kSizeForNegative : given, maxLine};
  if (toCenter) fit.centreLine = centreLineOf(field);
  fitText(field, std::string(text), firstWrite(redrawListAreas_, {&field, fit}).fit, langNow_->sizeOffset);
}

void Localization::writeKey(const Written& written) const {
  TextStyle style = written.field->style();
  // Set before the fitting, which measures in this language's font.
  style.language = langNow_->tag;
  written.field->setStyle(std::move(style));

  std::string text = getTxt(written.key);
  if (text.empty()) text = "!!!" + written.key + "!!!";
  fitText(*written.field, inCase(text, written.toCase), written.fit, langNow_->sizeOffset);
}

}  // namespace saporia
