// The texts of one string table by key, with a reserve table behind it for those that are missing or empty.
// assets/strings/README.md describes the format.
#pragma once

#include <map>
#include <memory>

#include "stage/log.h"

namespace saporia {

class LocalizationDictionary {
 public:
  explicit LocalizationDictionary(Log& log) : log_(log) {}

  // Replaces all entries by those of `table`.
  void parseAndFillDic(std::string_view table);
  void setReserveDictionary(std::string_view table);

  // Empty if neither table has a text for the key.
  std::string getTxt(std::string_view key) const;

 private:
  Log& log_;
  std::map<std::string, std::string, std::less<>> dic_;
  std::unique_ptr<LocalizationDictionary> reserveDictionary_;
};

}  // namespace saporia
