// Finds out whether a popup offers the player anything: a script can hide its buttons, cover them, move them off the
// stage, or leave them out.
#pragma once

#include "stage/node.h"

namespace saporia {

// Whether some of `popup` can be seen, and a press can reach a button, a link or a key in it; with `anyElementCounts`,
// any element. What lies under a page or a dialog from outside `interpreter` counts as within reach.
bool offersAPress(const Node& interpreter, const Node& popup, bool anyElementCounts);

}  // namespace saporia
