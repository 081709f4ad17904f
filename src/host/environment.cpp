/*
 * Builds the paths of the data directory and the settings file from environment variables, falling
 * back to folders under HOME.
 */
#include "host/environment.h"

#include <cstdlib>
#include <filesystem>

namespace saporia {
namespace {

std::string xdgDirectory(const char* variable, const std::string& underHome) {
  const std::string chosen = environmentVariable(variable);
  // A relative value counts as unset. "/data" gives "/data/saporia"; "data" or nothing gives HOME,
  // then `underHome`, then "/saporia".
  return (chosen.starts_with('/') ? chosen : environmentVariable("HOME") + "/" + underHome) + "/saporia";
}

}  // namespace

std::string environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string userDataDirectory() { return xdgDirectory("XDG_DATA_HOME", ".local/share"); }

std::string userSettingsFile() {
  const std::string file = xdgDirectory("XDG_CONFIG_HOME", ".config") + "/settings.yaml";
  std::error_code ignored;
  return std::filesystem::exists(file, ignored) ? file : "";
}

}  // namespace saporia
