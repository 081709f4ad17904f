// The first level of every recipe: buying its ingredients, in one of four styles (docs/content.md).
#pragma once

#include "levels/level.h"

namespace saporia {

// The level of the file's `style`.
std::unique_ptr<Level> makeShoppingLevel(const LevelSetup& setup);

}  // namespace saporia
