// Ready-made entrances. Each shows the node and ends with it where and as it stood when the transition began, or
// was heading if an earlier one was still running.
#pragma once

#include "stage/node.h"

namespace saporia {

// From beyond the stage's left edge.
void flyIn(Node& node, double seconds, Ease ease, Action done = {});
// From no size.
void zoomIn(Node& node, double seconds, Ease ease, Action done = {});
// Moves the alpha evenly from `from` to `to`.
void fade(Node& node, double seconds, double from, double to, Action done = {});

}  // namespace saporia
