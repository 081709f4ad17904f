/*
 * Measures, filters and combines drawings without painting them. Each mark's box is chosen by its
 * type, cropped and then transformed, and `boundsOf` unites the results.
 */
#include "stage/drawing.h"

namespace saporia {
namespace {

struct BoxOf {
  Rect operator()(const Sprite& sprite) const { return sprite.prop->box; }
  Rect operator()(const Text& text) const { return text.box; }
  Rect operator()(const Image& image) const { return image.box; }
  Rect operator()(const Shape& shape) const {
    // A stroke is centred on the edge, so half of its width lies outside the box.
    if (shape.points.empty()) return shape.box.grown(shape.strokeWidth / 2);
    const double pen = shape.strokeWidth + 0.01;  // a point alone has no area to unite
    Rect box;
    for (const Point point : shape.points) box = box.united(Rect::around(point, pen, pen));
    return box;
  }
};

}  // namespace

Rect Mark::bounds() const {
  const Rect box = std::visit(BoxOf{}, what);
  return transform.apply(crop ? box.intersected(*crop) : box);
}

Drawing withLayers(Drawing drawing, Layers layers) {
  for (Mark& mark : drawing) {
    // The masks are combined, so a layer that a sprite already lacks cannot come back.
    if (auto* sprite = std::get_if<Sprite>(&mark.what)) sprite->layers &= layers;
  }
  return drawing;
}

Rect boundsOf(const Drawing& drawing) {
  Rect box;
  for (const Mark& mark : drawing) box = box.united(mark.bounds());
  return box;
}

void append(Drawing& drawing, const Drawing& part, const Matrix& transform, double alpha) {
  if (alpha <= 0) return;
  for (const Mark& mark : part) {
    // `part` must not be `drawing` itself, since growing the list could move the marks being read.
    Mark& placed = drawing.emplace_back(mark);
    placed.transform = transform * mark.transform;
    // Opacities multiply: a mark at 0.5 in a part added at 0.5 ends at 0.25.
    placed.alpha *= alpha;
  }
}

}  // namespace saporia
