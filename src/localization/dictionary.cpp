/*
 * Fills a map from lines of the form key=text and answers lookups from it. The reserve is a second
 * dictionary of the same class, which a new call of parseAndFillDic() leaves as it is.
 */
#include "localization/dictionary.h"

#include <algorithm>

#include "localization/unicode.h"

namespace saporia {
namespace {

constexpr std::string_view kErrorTag = "!!!LOCALISATION ERROR!!!";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShortestEntry = 5;  // in characters, the CR included

}  // namespace

void LocalizationDictionary::parseAndFillDic(std::string_view table) {
  dic_.clear();
  if (table.starts_with(kByteOrderMark)) table.remove_prefix(kByteOrderMark.size());
  for (int number = 1; !table.empty(); ++number) {
    std::string_view line = table.substr(0, table.find('\n'));
    // The last line may lack a line feed, and then there is no extra character to remove.
    table.remove_prefix(std::min(line.size() + 1, table.size()));
    // The count is taken with the CR still on: "a=b" and a CR make 4 characters and are skipped,
    // "a=bc" and a CR make 5 and count. It also keeps front() from an empty line.
    if (charactersOf(line).size() < kShortestEntry || line.front() == '/' || line.front() == ' ') continue;
    if (line.back() == '\r') line.remove_suffix(1);

    const std::size_t sign = line.find('=');
    if (sign == std::string_view::npos) {
      log_.info(kErrorTag, "sign '=' not exist in line:" + std::to_string(number));
      continue;
    }
    std::string text(line.substr(sign + 1));
    std::ranges::replace(text, '\\', '\n');
    // Of two lines with the same key the later wins.
    dic_[std::string(line.substr(0, sign))] = std::move(text);
  }
}

void LocalizationDictionary::setReserveDictionary(std::string_view table) {
  reserveDictionary_ = std::make_unique<LocalizationDictionary>(log_);
  reserveDictionary_->parseAndFillDic(table);
}

std::string LocalizationDictionary::getTxt(std::string_view key) const {
  if (const auto entry = dic_.find(key); entry != dic_.end() && !entry->second.empty()) return entry->second;
  log_.info(kErrorTag, "::getTxt text is absent: " + std::string(key));
  // The reserve has no reserve of its own, so this goes one step deep at most.
  return reserveDictionary_ ? reserveDictionary_->getTxt(key) : "";
}

}  // namespace saporia
