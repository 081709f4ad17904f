// Paints the damaged parts of a frame from its stamps. A large damage is cut into bands of whole rows, and the bands
// are painted at once on several threads: each thread paints every damaged box within its own rows, in order, so boxes
// that overlap are still painted one after the other, and the pixels are those of painting on one thread.
#pragma once

#include "render/stamp.h"

namespace saporia {

// Below this many damaged pixels, a frame is painted on the calling thread alone.
inline constexpr long kPixelsWorthBands = 160'000;

void paintDamage(Raster& frame, std::span<const Stamp> stamps, std::span<const PixelBox> damage, Colour backdrop);

}  // namespace saporia
