// Shapes as cairo paths.
#pragma once

#include "render/raster.h"

namespace saporia {

void paintShape(cairo_t* canvas, const Shape& shape);
void addCircle(cairo_t* canvas, Point centre, double radius);

}  // namespace saporia
