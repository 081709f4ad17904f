// Builds each piece of content once, off the stage, so that a mistake in a file shows at the start and not when a
// player gets there. The first mistake is thrown as a `ContentError`.
#pragma once

#include "levels/level.h"

namespace saporia {

// Every prop, named picture, prefab, dish and form of an ingredient.
void checkPantry(const Assets& assets, TextMeasurer& textMeasurer);
// Every level file that exists. A level does not use its host until it runs, and these never do.
void checkLevels(const Assets& assets, TextMeasurer& textMeasurer, HostServices& host);

}  // namespace saporia
