// Lays text out with Pango, in stage pixels and without hinting, so that a text breaks and measures the same at every
// window size. Private to the renderer.
#pragma once

#include <pango/pangocairo.h>

#include "render/raster.h"
#include "stage/text_field.h"

namespace saporia {

class Typesetter {
 public:
  Typesetter();

  TextMetrics measure(const Text& text);
  Rect locate(const Text& text, int first, int last);
  // `scale` is in pixels to a unit.
  Raster rasterise(const Text& text, Point scale);

 private:
  Owned<PangoLayout> layOut(const Text& text);

  Owned<PangoContext> context_;
};

}  // namespace saporia
