/*
 * Rasterises a prop at the scale that fits its longer side and copies the part inside the square,
 * row by row, into a bitmap.
 */
#include "render/prop_picture.h"

#include "render/sprite_raster.h"

namespace saporia {

Bitmap drawProp(const Prop& prop, int side) {
  // A box of 200 by 100 in a side of 64 gets a scale of 0.32; the tiny minimum prevents a division
  // by zero.
  const double scale = side / std::max({prop.box.width, prop.box.height, 1e-9});
  const Raster raster = rasteriseProp(prop, kAllLayers, {scale, scale});
  const PixelBox square = PixelBox::nearest(Rect::around(prop.box.centre() * scale, side, side));
  const PixelBox drawn = raster.box().intersected(square);

  Bitmap picture{side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)};
  for (int y = drawn.y; y < drawn.bottom(); ++y) {
    // Raster and square have different corners, so each is subtracted from its own side of the
    // copy.
    const auto row = raster.pixels().subspan(static_cast<std::size_t>(y - raster.box().y) * raster.box().width);
    std::ranges::copy(row.subspan(drawn.x - raster.box().x, drawn.width),
                      picture.pixels.begin() + (y - square.y) * side + (drawn.x - square.x));
  }
  return picture;
}

}  // namespace saporia
