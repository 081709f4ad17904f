// The game's files in a real directory, which is made when something is first written. A file is written as a draft
// beside it, which then takes its place, so a process that is killed at any moment leaves the old file or the new one.
#pragma once

#include "platform/files.h"
#include "stage/log.h"

namespace saporia {

class DiskFiles : public Files {
 public:
  DiskFiles(std::string directory, Log& log) : directory_(std::move(directory)), log_(log) {}

  std::optional<std::string> read(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;
  bool write(const std::string& path, std::string_view bytes) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;

 private:
  // Throws for a path that could lead out of the directory.
  std::string locate(const std::string& path) const;
  bool attempt(const std::string& what, const std::function<void()>& change);

  std::string directory_;
  Log& log_;
};

}  // namespace saporia
