/*
 * Locates the asset folder, lists the files in it and reads them whole. The paths that
 * `listAssets` returns can be passed to `readAsset` and `stemOf` as they are.
 */
#include "content/asset_directory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/value.h"

namespace saporia {

namespace fs = std::filesystem;

std::string findAssetDirectory() {
  std::error_code unknown;
  // A program at `/opt/game/bin/saporia` looks in `/opt/game/share/saporia`.
  const fs::path installed = fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "share/saporia";
  // `unknown` is tested first for the failed link, because `is_directory` then overwrites it.
  return !unknown && fs::is_directory(installed / "props", unknown) ? installed.string() : SAPORIA_SOURCE_ASSETS;
}

std::string readAsset(const std::string& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(file + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> listAssets(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting makes loading, and which of two clashing files is
  // reported, the same everywhere.
  std::ranges::sort(files);
  return files;
}

std::string stemOf(const std::string& file) { return fs::path(file).stem().string(); }

}  // namespace saporia
