// Finds out whether a person can press an element of a popup: a script can hide it, cover it, move it off the stage,
// or leave it out.
#pragma once

#include "stage/node.h"

namespace saporia {

// Whether the element can be seen, and a press can reach it or something in it. What lies under a page or a dialog
// from outside `interpreter` counts as within reach.
bool canBePressed(const Node& interpreter, const Node& element);

}  // namespace saporia
