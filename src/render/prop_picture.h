// A prop drawn by itself, for a host to show outside the stage: the window's icon, for one.
#pragma once

#include "stage/drawing.h"

namespace saporia {

// The prop fitted into a square of `side` pixels, in its middle, on a clear ground. Throws `ContentError` for a file
// that cannot be drawn.
Bitmap drawProp(const Prop& prop, int side);

}  // namespace saporia
