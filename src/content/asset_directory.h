// Finds and reads the game's own files. A failure throws `ContentError`.
#pragma once

#include <string>
#include <vector>

namespace saporia {

// The assets of an installed game (share/saporia beside bin/), or else those of the source tree.
std::string findAssetDirectory();

std::string readAsset(const std::string& file);

// The files with this extension (such as ".svg") anywhere under `folder`, sorted; none if there is no such folder.
std::vector<std::string> listAssets(const std::string& folder, const std::string& extension);

// A file's name without its folder and extension.
std::string stemOf(const std::string& file);

}  // namespace saporia
