/*
 * Places, fits, tints and crops drawings, which are lists of marks that each carry a transform.
 * The functions keep no state: they hand back new values, and a changed drawing is a copy. Anchors
 * are looked up on a sprite's prop and carried through its mark's transform, which is how beats
 * find the tip of a tool or the mouth of a vessel. Timing goes through `progress` first and then
 * `smooth`, which expects a value from 0 to 1.
 */
#include "art/compose.h"

#include <algorithm>
#include <cmath>

namespace saporia {

Point pairOf(const Value& value, double absent) {
  return value.isList() ? value.point() : Point{value.number(absent), value.number(absent)};
}

Matrix placementOf(const Value& map) {
  const Point scale = pairOf(map["scale"], 1);
  return Matrix::placing(map["at"].point({}), map["rotation"].number(0), scale.x, scale.y);
}

Matrix fitting(const Rect& box, double width, double height) {
  if (box.empty()) return {};
  // The tighter side decides: a box of 100 by 50 fitted into 34 by 22 takes 0.34 and becomes 34 by
  // 17.
  const double scale = std::min(width / box.width, height / box.height);
  return Matrix::placing(box.centre() * -scale, 0, scale, scale);
}

Drawing fitted(const Drawing& drawing, double width, double height) {
  Drawing result;
  append(result, drawing, fitting(boundsOf(drawing), width, height));
  return result;
}

Drawing tinted(Drawing drawing, Colour colour, bool* took) {
  if (took) *took = false;
  for (Mark& mark : drawing) {
    auto* sprite = std::get_if<Sprite>(&mark.what);
    if (sprite && !sprite->prop->tintColours.empty()) {
      sprite->tint = colour;
      if (took) *took = true;
    }
  }
  return drawing;
}

Drawing spritesToCome(const std::vector<Drawing>& drawings) {
  constexpr double kSizeSteps = 64;  // nearer sizes than these are rasterised alike
  const auto rounded = [](double a, double b) { return std::round(std::hypot(a, b) * kSizeSteps) / kSizeSteps; };
  Drawing sprites;
  for (const Drawing& drawing : drawings) {
    for (const Mark& mark : drawing) {
      if (!std::holds_alternative<Sprite>(mark.what)) continue;
      const Matrix& m = mark.transform;
      const Mark unmoved{mark.what, Matrix::placing({}, 0, rounded(m.a, m.b), rounded(m.c, m.d))};
      if (std::ranges::find(sprites, unmoved) == sprites.end()) sprites.push_back(unmoved);
    }
  }
  return sprites;
}

Drawing leftPart(Drawing drawing, double share) {
  Rect kept = boundsOf(drawing);
  kept.width *= share;
  // A crop is held in the mark's own coordinates, so the kept part is taken back through the
  // inverse of its transform.
  for (Mark& mark : drawing) mark.crop = mark.transform.inverse().value_or(Matrix{}).apply(kept);
  return drawing;
}

std::vector<double> anchorOf(const Drawing& drawing, std::string_view name) {
  for (const Mark& mark : drawing) {
    const auto* sprite = std::get_if<Sprite>(&mark.what);
    if (!sprite) continue;
    const auto anchor = sprite->prop->anchors.find(name);
    if (anchor == sprite->prop->anchors.end() || anchor->second.size() < 2) continue;
    std::vector<double> numbers = anchor->second;
    const Matrix& matrix = mark.transform;
    const Point point = matrix.apply(Point{numbers[0], numbers[1]});
    numbers[0] = point.x;
    numbers[1] = point.y;
    // The lengths of the matrix columns give the scale alone, so turning a sprite does not change
    // its sizes.
    if (numbers.size() > 2) numbers[2] *= std::hypot(matrix.a, matrix.b);
    if (numbers.size() > 3) numbers[3] *= std::hypot(matrix.c, matrix.d);
    return numbers;
  }
  return {};
}

Point anchorPoint(const Drawing& drawing, std::string_view name, Point absent) {
  const std::vector<double> numbers = anchorOf(drawing, name);
  return numbers.empty() ? absent : Point{numbers[0], numbers[1]};
}

double progress(double value, double from, double to) {
  // An empty span would divide by zero, so it jumps from 0 to 1 at `to`.
  if (to <= from) return value >= to ? 1 : 0;
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace saporia
