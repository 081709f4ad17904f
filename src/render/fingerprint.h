// A 64-bit hash of everything that decides how a raster looks. Equal fingerprints are taken to mean equal pixels.
#pragma once

#include <bit>
#include <string_view>

#include "render/pixel_box.h"
#include "stage/drawing.h"

namespace saporia {

// A value that is extended by copying: `with` leaves the original as it was, and parts count in
// the order given, so of(a, b) equals of(a).with(b).
class Fingerprint {
 public:
  template <class... Parts>
  static Fingerprint of(const Parts&... parts) {
    return Fingerprint().with(parts...);
  }

  template <class... Parts>
  Fingerprint with(const Parts&... parts) const {
    Fingerprint longer = *this;
    (longer.add(parts), ...);
    return longer;
  }

  std::uint64_t value() const { return value_; }

  friend bool operator==(Fingerprint, Fingerprint) = default;

 private:
  void mix(std::uint64_t bits) {
    // A double such as 1.0 or 2.0 differs only in its high bits, and a multiplication carries
    // changes only upwards. The shifts bring the high bits down so that they reach the whole
    // result.
    value_ = (value_ ^ bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15;
    value_ = (value_ ^ (value_ >> 29)) * 0xBF58476D1CE4E5B9;
    value_ ^= value_ >> 32;
  }

  void add(double number) { mix(std::bit_cast<std::uint64_t>(number + 0.0)); }  // the sum makes -0 into 0
  // The standard keeps this hash stable only within one run, so a fingerprint must not be stored
  // for the next.
  void add(std::string_view text) { mix(std::hash<std::string_view>{}(text)); }
  void add(Fingerprint other) { mix(other.value_); }
  void add(Colour colour) { *this = with(colour.rgb, colour.alpha); }
  void add(Point point) { *this = with(point.x, point.y); }
  void add(const Rect& box) { *this = with(box.x, box.y, box.width, box.height); }
  void add(const PixelBox& box) { add(box.rect()); }
  void add(const Matrix& m) { *this = with(m.a, m.b, m.c, m.d, m.tx, m.ty); }
  void add(const Hole& hole) { *this = with(hole.centre, hole.radius, hole.look); }
  void add(const Halo& halo) {
    *this =
        with(halo.colour, halo.blurX, halo.blurY, halo.strength, halo.passes, halo.offset, halo.inner, halo.knockout);
  }
  // A field that affects the look but is missing here would let two different shapes pass as
  // equal.
  void add(const Shape& shape) {
    *this = with(static_cast<int>(shape.kind), shape.box, shape.corner, shape.points, shape.fill, shape.fillBottom,
                 shape.stroke, shape.strokeWidth);
  }
  void add(const Text& text) {
    const TextStyle& style = text.style;
    *this = with(text.text, text.box, style.size, style.bold, style.colour, style.outline, style.outlineWidth,
                 static_cast<int>(style.align), style.wrap, style.markup, style.language);
  }
  template <class T>
  void add(const std::optional<T>& maybe) {
    // Tells an absent value from one that is present.
    mix(maybe.has_value());
    if (maybe) add(*maybe);
  }
  template <class T>
  void add(const std::vector<T>& items) {
    // The size keeps neighbouring lists apart: {1, 2}, {3} would otherwise hash like {1}, {2, 3}.
    mix(items.size());
    for (const T& item : items) add(item);
  }

  std::uint64_t value_ = 0x243F6A8885A308D3;
};

}  // namespace saporia
