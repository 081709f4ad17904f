/*
 * Takes a raster's opacity as a plane of bytes, blurs it down and then across, turns each blurred
 * level into a premultiplied shade through a table, and composites that glow with the raster
 * itself. As the raster is both source and target, a second halo on it also blurs what the first
 * one left there.
 */
#include "render/halo.h"

#include <array>

namespace saporia {
namespace {

using Plane = std::vector<std::uint8_t>;  // one opacity a pixel

// Half the blur in whole pixels: a blur of 10 at scale 1.5 gives 7.5, rounded to 8.
int radiusOf(double blur, double scale) { return std::clamp(PixelBox::snap(blur * scale / 2), 0, 255); }

// One pass of a box blur down the columns.
Plane blurredDown(const Plane& plane, long width, long height, int radius) {
  // Each column keeps a running sum: one row enters the window and one leaves, whatever the
  // radius. Starting at minus the radius fills the window before row 0 is written, and rows
  // outside the plane count as clear. With radius 1 the reciprocal is 21845, so three full rows,
  // 765 in sum, come out as 255.
  Plane result(plane.size());
  std::vector<int> sums(width);
  const int reciprocal = 65536 / (2 * radius + 1);
  const auto addRow = [&](long row, int sign) {
    if (row < 0 || row >= height) return;
    const std::uint8_t* line = &plane[row * width];
    for (long column = 0; column < width; ++column) sums[column] += sign * line[column];
  };
  for (long row = -radius; row < height; ++row) {
    addRow(row + radius, 1);
    addRow(row - radius - 1, -1);
    if (row < 0) continue;
    std::ranges::transform(sums, &result[row * width],
                           [reciprocal](int sum) { return (sum * reciprocal + 32768) >> 16; });
  }
  return result;
}

Plane transposed(const Plane& plane, long width, long height) {
  Plane result(plane.size());
  for (long row = 0; row < height; ++row) {
    for (long column = 0; column < width; ++column) result[column * height + row] = plane[row * width + column];
  }
  return result;
}

Plane blurredSilhouette(const Raster& raster, const Halo& halo, Point scale) {
  const long width = raster.box().width, height = raster.box().height;
  Plane plane(raster.pixels().size());
  std::ranges::transform(raster.pixels(), plane.begin(), [](std::uint32_t pixel) { return pixel >> 24; });
  for (int pass = 0; pass < halo.passes; ++pass)
    plane = blurredDown(plane, width, height, radiusOf(halo.blurY, scale.y));
  // Turning the plane lets the column pass blur the rows, with width and height changing places
  // until it is turned back.
  plane = transposed(plane, width, height);
  for (int pass = 0; pass < halo.passes; ++pass)
    plane = blurredDown(plane, height, width, radiusOf(halo.blurX, scale.x));
  return transposed(plane, height, width);
}

// The halo's premultiplied pixel for each blurred opacity.
std::array<std::uint32_t, 256> shadesOf(const Halo& halo) {
  std::array<std::uint32_t, 256> shades{};
  for (int level = 0; level < 256; ++level) {
    // For an outer halo, level 128 at strength 2 is capped at 255, and a colour alpha of 0.5 makes
    // that 127.5, stored as 128.
    const double alpha = std::clamp((halo.inner ? 255 - level : level) * halo.strength, 0.0, 255.0) *
                         std::clamp(halo.colour.alpha, 0.0, 1.0);
    for (const double channel : {1.0, halo.colour.red(), halo.colour.green(), halo.colour.blue()}) {
      shades[level] = shades[level] << 8 | PixelBox::snap(channel * alpha);
    }
  }
  return shades;
}

// IN and OUT drop the drawing and keep the glow inside or outside it; ATOP lays the glow over the
// drawing, and DEST_OVER puts it behind.
cairo_operator_t operatorOf(const Halo& halo) {
  if (halo.inner) return halo.knockout ? CAIRO_OPERATOR_IN : CAIRO_OPERATOR_ATOP;
  return halo.knockout ? CAIRO_OPERATOR_OUT : CAIRO_OPERATOR_DEST_OVER;
}

}  // namespace

int reachOf(const std::vector<Halo>& halos, Point scale) {
  int reach = 0;
  for (const Halo& halo : halos) {
    // Three passes of radius 5 with an offset of 4 pixels reach 19.
    reach += std::max(halo.passes, 0) * std::max(radiusOf(halo.blurX, scale.x), radiusOf(halo.blurY, scale.y));
    reach += PixelBox::snap(std::max(std::abs(halo.offset.x) * scale.x, std::abs(halo.offset.y) * scale.y));
  }
  return reach;
}

void addHalo(Raster& raster, const Halo& halo, Point scale) {
  if (raster.box().empty()) return;
  Raster glow(raster.box());
  const auto shades = shadesOf(halo);
  std::ranges::transform(blurredSilhouette(raster, halo, scale), glow.pixels().begin(),
                         [&shades](std::uint8_t level) { return shades[level]; });

  const Canvas canvas = raster.canvas();
  glow.setAsSource(canvas.get(), PixelBox::snap(halo.offset.x * scale.x), PixelBox::snap(halo.offset.y * scale.y));
  cairo_set_operator(canvas.get(), operatorOf(halo));
  cairo_paint(canvas.get());
}

}  // namespace saporia
