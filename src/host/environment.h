// Where the user's environment says that the game's data and settings belong.
#pragma once

#include <string>

namespace saporia {

// Empty if it is not set.
std::string environmentVariable(const char* name);

// $XDG_DATA_HOME/saporia
std::string userDataDirectory();
// $XDG_CONFIG_HOME/saporia/settings.yaml; empty if there is no such file.
std::string userSettingsFile();

}  // namespace saporia
