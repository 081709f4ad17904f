// Pixels in memory that cairo can draw on and from. A raster's box says where they lie around the origin of the thing
// that they show. Private to the renderer.
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>
#include <span>

#include "render/pixel_box.h"
#include "stage/drawing.h"

namespace saporia {

// Owns an object of a C library, which `release` frees.
template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    release(object);
  }
};
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Canvas = Owned<cairo_t, cairo_destroy>;

struct PackedRaster;

class Raster {
 public:
  // All clear. A box too large for cairo loses its right and lower part.
  explicit Raster(PixelBox box = {});
  explicit Raster(const PackedRaster& packed);

  const PixelBox& box() const { return box_; }
  // Premultiplied 0xAARRGGBB, row by row.
  std::span<std::uint32_t> pixels() { return pixels_; }
  std::span<const std::uint32_t> pixels() const { return pixels_; }
  // Whether it is known to hide all that lies behind its box.
  bool opaque() const { return opaque_; }

  // For drawing on it, in the coordinates of its box.
  Canvas canvas();
  // For drawing on the part `part` of it alone, in the same coordinates. Parts that do not overlap may be drawn on at
  // once, on different threads; then `touched` must be called once they are all done.
  Canvas canvas(PixelBox part);
  // Tells cairo that its pixels were changed behind its back.
  void touched();
  // Makes it the source of `canvas`, with its origin at (x, y).
  void setAsSource(cairo_t* canvas, int x = 0, int y = 0) const;

  // Without its clear margins, and knowing whether it is opaque. One that has none keeps its pixels.
  Raster trimmed() const&;
  Raster trimmed() &&;
  // A bitmap's pixels, trimmed in the same way. A bitmap with too few pixels is all clear.
  static Raster trimmedOf(const Bitmap& bitmap);
  // The same, squeezed small.
  PackedRaster packed() const;
  // The part `area` of its picture under `matrix`, which should not shrink it to less than half.
  Raster resampled(const Matrix& matrix, PixelBox area, const std::optional<Rect>& crop = {}) const;

 private:
  // Of pixels that lie in `box`, row by row, `stride` apart: the part that is not clear, around their first.
  static PixelBox inkedPart(std::span<const std::uint32_t> pixels, int stride, PixelBox box);
  // Copies that part of them.
  static Raster copied(std::span<const std::uint32_t> pixels, int stride, PixelBox box, PixelBox inked);
  void findOpacity();

  PixelBox box_;
  bool opaque_ = false;
  std::vector<std::uint32_t> pixels_;
  Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

// A raster's pixels compressed, for one that is kept but not shown for a while. The pictures are drawings, with large
// areas of one colour, so a tenth of its size or less is usual.
struct PackedRaster {
  PixelBox box;
  bool opaque = false;
  std::string pixels;
};

void transform(cairo_t* canvas, const Matrix& matrix);
void setColour(cairo_t* canvas, Colour colour);
void addRectangle(cairo_t* canvas, const Rect& box);

}  // namespace saporia
