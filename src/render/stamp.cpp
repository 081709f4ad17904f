/*
 * Repaints an area from a list of stamps in which later ones lie on top. The search runs from the
 * top down for a stamp that hides the whole area; painting starts there, or with the backdrop, and
 * goes upwards.
 */
#include "render/stamp.h"

namespace saporia {
namespace {

bool hides(const Stamp& stamp, PixelBox area) {
  const bool opaque = stamp.picture.raster ? stamp.picture.raster->opaque() : stamp.colour.alpha >= 1;
  return opaque && stamp.alpha >= 1 && stamp.box.contains(area);
}

void paint(cairo_t* canvas, const Stamp& stamp, PixelBox area) {
  const PixelBox part = stamp.box.intersected(area);
  if (part.empty()) return;
  stamp.picture.raster ? stamp.picture.raster->setAsSource(canvas, stamp.x, stamp.y) : setColour(canvas, stamp.colour);
  addRectangle(canvas, part.rect());
  cairo_clip(canvas);
  cairo_paint_with_alpha(canvas, stamp.alpha);
  cairo_reset_clip(canvas);
}

}  // namespace

Stamp Stamp::of(CachedRaster picture, int x, int y) {
  const PixelBox box = picture.raster->box().moved(x, y);
  return {std::move(picture), x, y, box};
}

void paintStamps(cairo_t* canvas, std::span<const Stamp> stamps, PixelBox area, Colour backdrop) {
  const auto cover =
      std::find_if(stamps.rbegin(), stamps.rend(), [area](const Stamp& stamp) { return hides(stamp, area); });
  // The bottom layer replaces the old pixels, alpha included; the rest must blend over it.
  cairo_set_operator(canvas, CAIRO_OPERATOR_SOURCE);
  paint(canvas, cover == stamps.rend() ? Stamp{.box = area, .colour = backdrop} : *cover, area);
  cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
  // `base()` points just after the covering stamp, or at the first stamp if none covers the area.
  for (auto stamp = cover.base(); stamp != stamps.end(); ++stamp) paint(canvas, *stamp, area);
}

}  // namespace saporia
