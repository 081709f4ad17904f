/*
 * Builds a shape's outline as the canvas's current path, then fills and strokes that one path. The
 * outline has to come first, because a gradient takes its ends from the path's extents. The path
 * should be empty on entry, or what is left in it is painted too; the final stroke empties it
 * again.
 */
#include "render/shape_painter.h"

namespace saporia {
namespace {

void addRoundedRectangle(cairo_t* canvas, const Rect& box, double corner) {
  // No arc may take more than half a side: a box of 100 by 20 with a corner of 15 gets a radius of
  // 10, so its short ends become half circles.
  const double radius = std::min({corner, box.width / 2, box.height / 2});
  if (radius <= 0) return addRectangle(canvas, box);
  const Rect inner = box.grown(-radius);
  // The corners of the inner box are the centres of the arcs. Cairo joins each arc to the end of
  // the one before with a straight line, which makes the sides.
  cairo_arc(canvas, inner.right(), inner.bottom(), radius, 0, radians(90));
  cairo_arc(canvas, inner.x, inner.bottom(), radius, radians(90), radians(180));
  cairo_arc(canvas, inner.x, inner.y, radius, radians(180), radians(270));
  cairo_arc(canvas, inner.right(), inner.y, radius, radians(270), radians(360));
  cairo_close_path(canvas);
}

void addEllipse(cairo_t* canvas, const Rect& box) {
  // A zero width or height would make the matrix below singular, which leaves the canvas in a
  // lasting error state.
  if (box.empty()) return;
  cairo_save(canvas);
  transform(canvas, Matrix::placing(box.centre(), 0, box.width / 2, box.height / 2));
  addCircle(canvas, {}, 1);
  // The path keeps its points as they were transformed, so the ellipse stays while the stroke is
  // drawn with an undistorted pen.
  cairo_restore(canvas);
}

void addOutline(cairo_t* canvas, const Shape& shape) {
  if (shape.kind == Shape::Kind::Rectangle) return addRoundedRectangle(canvas, shape.box, shape.corner);
  if (shape.kind == Shape::Kind::Ellipse) return addEllipse(canvas, shape.box);
  for (const Point point : shape.points) cairo_line_to(canvas, point.x, point.y);
  // A single point is closed as well, since with round caps that draws a dot, where a lone move
  // draws nothing.
  if (shape.kind == Shape::Kind::Polygon || shape.points.size() == 1) cairo_close_path(canvas);
}

// From the top of the current path to its bottom.
void setGradient(cairo_t* canvas, Colour top, Colour bottom) {
  double left = 0, upper = 0, right = 0, lower = 0;
  cairo_path_extents(canvas, &left, &upper, &right, &lower);
  const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(cairo_pattern_create_linear(0, upper, 0, lower));
  for (const auto& [offset, colour] : {std::pair(0, top), std::pair(1, bottom)}) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), offset, colour.red(), colour.green(), colour.blue(),
                                      colour.alpha);
  }
  cairo_set_source(canvas, gradient.get());
}

}  // namespace

void addCircle(cairo_t* canvas, Point centre, double radius) {
  // Without a new sub-path, a line would run from the current point to the start of the arc.
  cairo_new_sub_path(canvas);
  cairo_arc(canvas, centre.x, centre.y, radius, 0, radians(360));
  cairo_close_path(canvas);
}

void paintShape(cairo_t* canvas, const Shape& shape) {
  addOutline(canvas, shape);
  // A line is not filled, because filling would close it implicitly and colour the area between
  // its ends.
  if (shape.kind != Shape::Kind::Line) {
    shape.fillBottom ? setGradient(canvas, shape.fill, *shape.fillBottom) : setColour(canvas, shape.fill);
    cairo_fill_preserve(canvas);
  }
  setColour(canvas, shape.stroke);
  cairo_set_line_width(canvas, shape.strokeWidth);
  cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(canvas);
}

}  // namespace saporia
