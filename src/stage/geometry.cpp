/*
 * Does the arithmetic of boxes and affine matrices on which layout and hit tests rest. An empty
 * box stands for nothing: it contains no point, adds nothing to a union and transforms to the
 * default box. Matrices compose from the outside in, so a node's place on the stage is its
 * parent's matrix times its own.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace saporia {

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

Rect Rect::around(Point centre, double width, double height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool Rect::contains(Point point) const {
  // Points on the edges count as inside, yet two boxes that only touch do not overlap, because
  // their common part has no area.
  return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::overlaps(const Rect& other) const { return !intersected(other).empty(); }

Rect Rect::united(const Rect& other) const {
  // Without these two tests a default box would stretch the union to the origin.
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  // For boxes that lie apart the width or height comes out negative, which `empty` catches.
  const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  return common.empty() ? Rect{} : common;
}

Rect Rect::grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

Matrix Matrix::placing(Point position, double rotation, double scaleX, double scaleY) {
  // Skipping the trigonometry keeps unrotated matrices free of rounding.
  if (rotation == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
  const double cos = std::cos(radians(rotation));
  const double sin = std::sin(radians(rotation));
  return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Rect Matrix::apply(const Rect& box) const {
  if (box.empty()) return {};
  // The centre moves with the matrix, and the absolute values add up how far each side reaches
  // along each axis. Turned by 90 degrees, a box of 10 by 4 becomes one of 4 by 10.
  return Rect::around(apply(box.centre()), std::abs(a) * box.width + std::abs(c) * box.height,
                      std::abs(b) * box.width + std::abs(d) * box.height);
}

std::optional<Matrix> Matrix::inverse() const {
  const double determinant = a * d - b * c;
  // The determinant is the factor by which areas grow, so a scale of 0 on either axis ends here.
  if (std::abs(determinant) < 1e-12) return std::nullopt;
  return Matrix{d / determinant,
                -b / determinant,
                -c / determinant,
                a / determinant,
                (c * ty - d * tx) / determinant,
                (b * tx - a * ty) / determinant};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
  // The inner offset passes through the outer matrix: an offset of 5 under a scale of 2 and an
  // offset of 10 lands at 20.
  const Point origin = outer.apply(Point{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace saporia
