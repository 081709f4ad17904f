// Files that exist only in memory.
#pragma once

#include <map>

#include "platform/files.h"

namespace saporia {

// Keeps contents by their exact path, with no notion of folders or of equivalent spellings.
class MemoryFiles : public Files {
 public:
  std::optional<std::string> read(const std::string& path) const override {
    // The check comes first because at() throws for an unknown path.
    return exists(path) ? std::optional(files_.at(path)) : std::nullopt;
  }
  bool exists(const std::string& path) const override { return files_.contains(path); }
  // Folders are not kept.
  std::vector<std::string> list(const std::string&) const override { return {}; }
  bool write(const std::string& path, std::string_view bytes) override {
    // Copies the bytes and replaces any earlier contents.
    files_[path] = bytes;
    return true;
  }
  bool rename(const std::string& from, const std::string& to) override {
    // A missing source gives false and leaves the target alone. The view of the source stays valid
    // while the target is added, since a std::map does not move its elements.
    return exists(from) && write(to, files_.at(from)) && remove(from);
  }
  bool remove(const std::string& path) override { return files_.erase(path) > 0; }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace saporia
