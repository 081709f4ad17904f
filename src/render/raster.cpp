/*
 * Keeps pixels in a plain array that cairo surfaces draw on and read from directly, together with
 * a box that says where they lie. Canvases and sources shift by the box's corner, so callers work
 * in one set of coordinates however a raster has been trimmed. Trimming also finds out whether
 * every pixel is opaque, which later decides how `resampled` treats the edges.
 */
#include "render/raster.h"

#include <lz4.h>

#include <stdexcept>

namespace saporia {
namespace {

constexpr int kLongestSide = 16384;

// Cuts from the right and the bottom, keeping the top left corner in place.
PixelBox limited(PixelBox box) { return box.intersected({box.x, box.y, kLongestSide, kLongestSide}); }

}  // namespace

// The surface borrows the pixel array, which must therefore keep its address and size as long as
// the surface is in use. Rows follow one another without padding, as the row arithmetic elsewhere
// expects.
Raster::Raster(PixelBox box)
    : box_(limited(box)),
      pixels_(box_.area()),
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                   CAIRO_FORMAT_ARGB32, box_.width, box_.height, box_.width * 4)) {}

// LZ4 unpacks a frame's worth in a few milliseconds, where zlib would take several times as long.
Raster::Raster(const PackedRaster& packed) : Raster(packed.box) {
  const auto size = static_cast<int>(pixels().size_bytes());
  // Anything but the exact size is refused, be it an error code, which is negative, or too few
  // bytes.
  if (LZ4_decompress_safe(packed.pixels.data(), reinterpret_cast<char*>(pixels_.data()),
                          static_cast<int>(packed.pixels.size()), size) != size) {
    throw std::logic_error("a packed raster is damaged");
  }
  opaque_ = packed.opaque;
}

PackedRaster Raster::packed() const {
  const auto size = static_cast<int>(pixels().size_bytes());
  // Sized for the worst case, in which packing makes the data larger, and cut down to the real
  // size afterwards.
  PackedRaster packed{box_, opaque_, std::string(LZ4_compressBound(size), '\0')};
  const int packedSize = LZ4_compress_default(reinterpret_cast<const char*>(pixels_.data()), packed.pixels.data(), size,
                                              static_cast<int>(packed.pixels.size()));
  if (packedSize <= 0) throw std::bad_alloc();
  packed.pixels.resize(packedSize);
  packed.pixels.shrink_to_fit();
  return packed;
}

Canvas Raster::canvas() {
  Canvas canvas(cairo_create(surface_.get()));
  cairo_translate(canvas.get(), -box_.x, -box_.y);
  return canvas;
}

Canvas Raster::canvas(PixelBox part) {
  // Keeps the canvas within the pixels. If nothing is left, it gets a surface of no size at the
  // raster's first pixel.
  part = part.intersected(box_);
  if (part.empty()) part = {box_.x, box_.y, 0, 0};
  auto* const first = pixels_.data() + static_cast<std::size_t>(part.y - box_.y) * box_.width + (part.x - box_.x);
  // A surface of its own lets several threads draw at once on parts that do not overlap. Its
  // stride is that of the whole raster, so each row skips what lies beside the part.
  cairo_surface_t* const surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(first), CAIRO_FORMAT_ARGB32, part.width, part.height, box_.width * 4);
  Canvas canvas(cairo_create(surface));
  cairo_surface_destroy(surface);  // the canvas holds it
  cairo_translate(canvas.get(), -part.x, -part.y);
  return canvas;
}

void Raster::touched() { cairo_surface_mark_dirty(surface_.get()); }

void Raster::setAsSource(cairo_t* canvas, int x, int y) const {
  cairo_set_source_surface(canvas, surface_.get(), x + box_.x, y + box_.y);
}

Raster Raster::trimmed() const& { return copied(pixels_, box_.width, box_, inkedPart(pixels_, box_.width, box_)); }

Raster Raster::trimmed() && {
  const PixelBox inked = inkedPart(pixels_, box_.width, box_);
  // The inked part is counted from the raster's corner, not in its coordinates. If it is
  // everything, the pixels are moved instead of copied.
  if (inked != PixelBox{0, 0, box_.width, box_.height}) return copied(pixels_, box_.width, box_, inked);
  findOpacity();
  return std::move(*this);
}

Raster Raster::trimmedOf(const Bitmap& bitmap) {
  const PixelBox whole{0, 0, bitmap.width, bitmap.height};
  // A bitmap with fewer pixels than its size promises is not read at all and gives an empty
  // raster.
  if (std::ssize(bitmap.pixels) < whole.area()) return Raster(whole).trimmed();
  const PixelBox box = limited(whole);
  // The stride stays the bitmap's full width even where the box has been limited.
  return copied(bitmap.pixels, bitmap.width, box, inkedPart(bitmap.pixels, bitmap.width, box));
}

PixelBox Raster::inkedPart(std::span<const std::uint32_t> pixels, int stride, PixelBox box) {
  PixelBox inked;
  for (int row = 0; row < box.height; ++row) {
    const auto line = pixels.subspan(static_cast<std::size_t>(row) * stride, box.width);
    int left = 0;
    int right = box.width;
    while (left < right && line[left] == 0) ++left;
    while (left < right && line[right - 1] == 0) --right;
    // A clear row comes out with no width, which `united` ignores, so a picture without ink gives
    // an empty box.
    inked = inked.united({left, row, right - left, 1});
  }
  return inked;
}

Raster Raster::copied(std::span<const std::uint32_t> pixels, int stride, PixelBox box, PixelBox inked) {
  // Ink starting 3 pixels into a box at x 10 gives a raster at x 13, so trimming does not move the
  // picture.
  Raster result(inked.moved(box.x, box.y));
  for (long row = 0; row < result.box_.height; ++row) {
    std::copy_n(&pixels[(inked.y + row) * stride + inked.x], inked.width, &result.pixels_[row * inked.width]);
  }
  result.findOpacity();
  return result;
}

void Raster::findOpacity() {
  // The opacity is the top byte, so one comparison tests it whatever the colour below.
  opaque_ = std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >= 0xFF000000; });
}

Raster Raster::resampled(const Matrix& matrix, PixelBox area, const std::optional<Rect>& crop) const {
  Raster result(area);
  const Canvas canvas = result.canvas();
  transform(canvas.get(), matrix);
  // Must follow the transform, as cairo ties a source to the transformation in force when it is
  // set.
  setAsSource(canvas.get());
  cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
  if (opaque_) cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);  // keeps its edges hard
  // Padding repeats the edge pixels without end, so an opaque picture must be filled within its
  // own box; painting would spread it over the whole area.
  if (crop || opaque_) {
    addRectangle(canvas.get(), box_.rect().intersected(crop.value_or(box_.rect())));
    cairo_fill(canvas.get());
  } else {
    cairo_paint(canvas.get());
  }
  return result;
}

void transform(cairo_t* canvas, const Matrix& matrix) {
  const cairo_matrix_t same{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  // Acts on coordinates before what the canvas already has, so the shift to the raster's corner
  // stays in force.
  cairo_transform(canvas, &same);
}

void setColour(cairo_t* canvas, Colour colour) {
  cairo_set_source_rgba(canvas, colour.red(), colour.green(), colour.blue(), colour.alpha);
}

void addRectangle(cairo_t* canvas, const Rect& box) { cairo_rectangle(canvas, box.x, box.y, box.width, box.height); }

}  // namespace saporia
