// Points, boxes and affine transforms. The y axis points down, and angles are degrees, clockwise.
#pragma once

#include <optional>

namespace saporia {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(Point, Point) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

double distance(Point a, Point b);
double radians(double degrees);
inline Point lerp(Point from, Point to, double t) { return from + (to - from) * t; }

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect around(Point centre, double width, double height);

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point point) const;
  bool overlaps(const Rect& other) const;
  // The smallest box around both; an empty box adds nothing.
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  Rect grown(double margin) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then turns, then moves to `position`.
  static Matrix placing(Point position, double rotation = 0, double scaleX = 1, double scaleY = 1);

  Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  // The box around the transformed corners.
  Rect apply(const Rect& box) const;
  // None if the matrix flattens the plane.
  std::optional<Matrix> inverse() const;

  // `inner` is applied first.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner);
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

inline constexpr Rect kStageBox{0, 0, 1280, 768};

}  // namespace saporia
