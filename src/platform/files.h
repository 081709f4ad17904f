// The files under the game's data directory. A path is relative to it, with "/" between its names. One that could
// lead out of it (see `staysInside`) names no file: reading finds nothing and writing fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saporia {

// Whether the path is relative, has no NUL or backslash, and none of its names is empty, "." or "..".
bool staysInside(std::string_view path);

class Files {
 public:
  virtual ~Files() = default;

  // None if there is no such file, or it cannot be read.
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  virtual bool exists(const std::string& path) const = 0;
  // The names in a folder, sorted.
  virtual std::vector<std::string> list(const std::string& folder) const = 0;

  // Each of these logs a failure and returns false.
  // Makes the folders that are needed. The file is replaced whole or not at all.
  virtual bool write(const std::string& path, std::string_view bytes) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // A file, or a folder with all that is in it.
  virtual bool remove(const std::string& path) = 0;
};

}  // namespace saporia
