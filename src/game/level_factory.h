// Builds a level from its file, as the class that the file's `kind` names. Both functions throw `ContentError`.
#pragma once

#include "levels/level.h"

namespace saporia {

std::unique_ptr<Level> makeLevel(const LevelSetup& setup);

// None if the recipe has no file for that level.
std::unique_ptr<Level> loadLevel(Stage& stage, HostServices& host, const Assets& assets, int recipe, int level);

}  // namespace saporia
