// Props as pixels. librsvg is slow, so it is not asked once for each tint: painting is linear in the colours used,
// and any tint can be mixed from two rasters, one with the three tint colours black and one with them red, green and
// blue.
#pragma once

#include <array>

#include "render/raster.h"

namespace saporia {

// What replaces a prop's base, light and dark colours.
using Palette = std::array<Colour, 3>;
inline constexpr Palette kBlackPalette{};
inline constexpr Palette kPrimaryPalette{Colour{0xFF0000}, Colour{0x00FF00}, Colour{0x0000FF}};
// What a tint paints in place of the three colours.
inline Palette paletteOf(Colour tint) { return {tint, tint.lit(), tint.outline()}; }

// `scale` is in pixels to a unit. Throws `ContentError` for a file that cannot be drawn.
Raster rasteriseProp(const Prop& prop, Layers layers, Point scale, const std::optional<Palette>& palette = {});
// The bytes of the raster that `rasteriseProp` draws on, before it is trimmed.
std::size_t propRasterBytes(const Prop& prop, Point scale);

// `black` and `primary` show the same thing in the two palettes above.
Raster mixTint(const Raster& black, const Raster& primary, Colour tint);

}  // namespace saporia
