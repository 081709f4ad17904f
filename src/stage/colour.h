// A colour with its opacity, and the shades that tinted props are painted with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace saporia {

struct Colour {
  std::uint32_t rgb = 0;  // 0xRRGGBB
  double alpha = 1;

  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Colour> parse(std::string_view text);

  double red() const { return ((rgb >> 16) & 0xFF) / 255.0; }
  double green() const { return ((rgb >> 8) & 0xFF) / 255.0; }
  double blue() const { return (rgb & 0xFF) / 255.0; }
  std::string hex() const;  // "#rrggbb"

  Colour mixed(Colour other, double share) const;
  Colour lit() const;      // the lit end of a gradient
  Colour outline() const;  // a dark shade for outlines

  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWhite{0xFFFFFF};
inline constexpr Colour kClear{0, 0};

}  // namespace saporia
