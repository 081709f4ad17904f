// A frame is a flat list of stamps, each a raster or a plain colour laid on whole pixels. So drawing is only copying,
// two frames can be compared stamp by stamp, and redrawing a part gives exactly the pixels of a full redraw.
#pragma once

#include "render/raster_cache.h"

namespace saporia {

struct Stamp {
  CachedRaster picture;  // without a raster, the stamp is filled with `colour`
  int x = 0;             // of the raster's origin
  int y = 0;
  PixelBox box;  // all that it touches; less than its raster if it is cropped
  double alpha = 1;
  Colour colour;

  // All of a raster.
  static Stamp of(CachedRaster picture, int x, int y);

  Stamp moved(int dx, int dy) const { return {picture, x + dx, y + dy, box.moved(dx, dy), alpha, colour}; }
  Fingerprint fingerprint() const { return picture.fingerprint.with(x, y, box, alpha); }
};

// Paints those parts of the stamps that lie in `area`, over `backdrop`.
void paintStamps(cairo_t* canvas, std::span<const Stamp> stamps, PixelBox area, Colour backdrop);

}  // namespace saporia
