/*
 * Draws a prop by editing its SVG as text, giving the result to librsvg and trimming the pixels,
 * and mixes tints from two such rasters without parsing anything again. Layers are hidden and
 * colours replaced before the parse, so both edits work on plain string positions.
 */
#include "render/sprite_raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "content/asset_directory.h"
#include "content/svg_tag.h"
#include "content/value.h"
#include "render/paint_opacity.h"

namespace saporia {
namespace {

std::string recoloured(std::string svg, const std::vector<std::string>& literals, const Palette& palette) {
  // The search goes on one character past the start of what was just written, so a new colour is
  // not itself taken for a literal and replaced again.
  for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
    const auto isHere = [&](const std::string& literal) { return svg.compare(at, literal.size(), literal) == 0; };
    const auto literal = std::ranges::find_if(literals, isHere);
    // A literal's place in the list picks the palette entry, so the literals stand in the order
    // base, light, dark; `at` throws if a fourth one matches.
    if (literal != literals.end()) svg.replace(at, literal->size(), palette.at(literal - literals.begin()).hex());
  }
  return svg;
}

std::string withoutLayers(std::string svg, Layers hidden) {
  for (std::size_t layer = 0; layer < std::size(kLayerNames); ++layer) {
    if (!(hidden & 1U << layer)) continue;
    // Looked up anew for each layer, because an insertion shifts all that follows it. A layer
    // without a group is passed over.
    const std::size_t at = layerGroupAt(svg, kLayerNames[layer]);
    if (at != std::string::npos) svg.insert(at + 2, " display=\"none\"");  // after its `<g`
  }
  return svg;
}

// Takes ownership of `error`, which may be null; the message is copied into the exception before
// the error is freed.
[[noreturn]] void fail(const Prop& prop, GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw ContentError(prop.file + ":1: " + (error ? error->message : "cannot be drawn"));
}

}  // namespace

std::size_t propRasterBytes(const Prop& prop, Point scale) {
  // Has to find the box in the same way as `rasteriseProp`. A prop of 10 by 20 units at the
  // origin, at scale 2, covers 40 by 20 pixels the other way up: 20 wide and 40 high, so 800
  // pixels or 3200 bytes.
  const PixelBox box = PixelBox::covering(Matrix::placing({}, 0, scale.x, scale.y).apply(prop.box));
  return static_cast<std::size_t>(box.area()) * sizeof(std::uint32_t);
}

Raster rasteriseProp(const Prop& prop, Layers layers, Point scale, const std::optional<Palette>& palette) {
  // Hides the layers that the prop has but the caller did not ask for: with 0b111 in the prop and
  // 0b101 asked for, 0b010 is hidden.
  std::string svg = withoutLayers(readAsset(prop.file), prop.layers & ~layers);
  if (palette) svg = recoloured(std::move(svg), prop.tintColours, *palette);
  svg = withPaintOpacity(std::move(svg));

  GError* error = nullptr;
  const Owned<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) fail(prop, error);

  const Matrix scaling = Matrix::placing({}, 0, scale.x, scale.y);
  Raster raster(PixelBox::covering(scaling.apply(prop.box)));
  const Canvas canvas = raster.canvas();
  transform(canvas.get(), scaling);
  // In the prop's own units, as the canvas is already scaled.
  const RsvgRectangle viewport{prop.box.x, prop.box.y, prop.box.width, prop.box.height};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) fail(prop, error);
  return std::move(raster).trimmed();
}

Raster mixTint(const Raster& black, const Raster& primary, Colour tint) {
  const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
  const Palette palette = paletteOf(tint);
  const std::uint32_t base = palette[0].rgb, light = palette[1].rgb, dark = palette[2].rgb;

  Raster mixed(black.box());
  // Pixels are paired by index, which means nothing unless the boxes are equal.
  if (black.box() != primary.box()) return mixed;
  const auto out = mixed.pixels();
  const auto fixedPixels = black.pixels(), primaryPixels = primary.pixels();
  for (std::size_t at = 0; at < out.size(); ++at) {
    const std::uint32_t fixed = fixedPixels[at];
    const int alpha = channel(fixed, 24);
    // Where the two agree nothing is tinted, and a premultiplied pixel stays as it is.
    if (primaryPixels[at] == fixed && std::max({channel(fixed, 16), channel(fixed, 8), channel(fixed, 0)}) <= alpha) {
      out[at] = fixed;
      continue;
    }
    // The differences say how much of the base, light and dark colours, in that order, went into
    // the pixel, from 0 for none to 255 for full cover.
    const int red = channel(primaryPixels[at], 16) - channel(fixed, 16);
    const int green = channel(primaryPixels[at], 8) - channel(fixed, 8);
    const int blue = channel(primaryPixels[at], 0) - channel(fixed, 0);
    const auto blend = [&](int shift) {
      const int tinted = red * channel(base, shift) + green * channel(light, shift) + blue * channel(dark, shift);
      // A difference of 255 and a tint channel of 200 give 51000, which comes out as 200. Rounding
      // can push the sum a little out of range, so it is then held between 0 and alpha, as a
      // premultiplied channel must be.
      const int sum = channel(fixed, shift) + ((tinted * 257 + 32896) >> 16);  // divided by 255
      return static_cast<std::uint32_t>(std::max(0, std::min(sum, alpha))) << shift;
    };
    out[at] = (fixed & 0xFF000000) | blend(16) | blend(8) | blend(0);
  }
  return mixed;
}

}  // namespace saporia
