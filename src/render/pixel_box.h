// A rectangle of whole pixels.
#pragma once

#include <algorithm>
#include <cmath>

#include "stage/geometry.h"

namespace saporia {

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The whole number nearest to a coordinate, kept far enough from the ends of `int` for sums to be safe.
  static int snap(double coordinate) {
    return static_cast<int>(std::floor(std::fmin(std::fmax(coordinate, -1e7), 1e7) + 0.5));
  }
  static PixelBox between(int left, int top, int right, int bottom) {
    return right > left && bottom > top ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
  }
  // Every pixel that `box` touches.
  static PixelBox covering(const Rect& box) { return box.empty() ? PixelBox{} : nearest(box.grown(0.499)); }
  // With each edge moved to the nearest pixel boundary.
  static PixelBox nearest(const Rect& box) {
    return between(snap(box.x), snap(box.y), snap(box.right()), snap(box.bottom()));
  }

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  long area() const { return static_cast<long>(width) * height; }
  bool empty() const { return width <= 0 || height <= 0; }
  Rect rect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }

  PixelBox moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  PixelBox grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  PixelBox intersected(const PixelBox& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
  }
  PixelBox united(const PixelBox& other) const {
    if (empty() || other.empty()) return empty() ? other : *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
  }
  bool contains(const PixelBox& other) const { return intersected(other) == other; }

  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

}  // namespace saporia
