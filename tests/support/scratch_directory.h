// A temporary directory that a test can fill with files.
#pragma once

#include <fstream>

#include "host/temporary_directory.h"

namespace saporia {

class ScratchDirectory : public TemporaryDirectory {
 public:
  // Makes a file, and the folders in its name, and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = std::filesystem::path(path()) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
};

}  // namespace saporia
