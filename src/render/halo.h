// Glows and drop shadows, made by blurring a raster's opacity. A halo's sizes are in stage pixels whatever the scale
// of its node; `scale` is the frame's, in pixels to a stage pixel.
#pragma once

#include "render/raster.h"

namespace saporia {

// How many pixels beyond a thing its halos can reach.
int reachOf(const std::vector<Halo>& halos, Point scale);

// The raster needs a clear margin of that reach.
void addHalo(Raster& raster, const Halo& halo, Point scale);

}  // namespace saporia
