// Cuts a bite out of a node's raster. Where a plain round hole would look punched, a bite has an edge of tooth marks,
// a thin darker rim on the food around it, and a few crumbs of that food at the edge. Its teeth and crumbs follow
// from the hole's `look`, so the same bite always looks the same, and nothing is erased beyond its radius.
#pragma once

#include "render/raster.h"

namespace saporia {

// `toRaster` maps the node's coordinates to the raster's box.
void cutBite(Raster& raster, const Matrix& toRaster, const Hole& hole);

}  // namespace saporia
