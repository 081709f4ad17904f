// Builds each piece of content once, off the stage, so that a mistake in a file shows at the start and not when a
// player gets there. The first mistake is thrown as a `ContentError`.
#pragma once

#include "levels/level.h"

namespace saporia {

// One of `count` even shares of a run of things: every `count`th, from the one at `index`. By default, all of them.
struct Share {
  int index = 0;
  int count = 1;
  int seen = 0;

  bool takesNext() { return seen++ % count == index; }
};

// Every prop, named picture, prefab, dish and form of an ingredient.
void checkPantry(const Assets& assets, TextMeasurer& textMeasurer, Share share = {});
// Every level file that exists. A level does not use its host until it runs, and these never do.
void checkLevels(const Assets& assets, TextMeasurer& textMeasurer, HostServices& host, Share share = {});

}  // namespace saporia
