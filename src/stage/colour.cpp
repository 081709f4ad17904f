/*
 * Converts colours between text, packed integers and channels from 0 to 1, and mixes them in the
 * latter form.
 */
#include "stage/colour.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace saporia {
namespace {

std::uint32_t pack(double red, double green, double blue) {
  // A channel must lie within 0 to 1, or its bits would spill into its neighbour's.
  const auto byte = [](double channel) { return static_cast<std::uint32_t>(std::lround(channel * 255)); };
  return byte(red) << 16 | byte(green) << 8 | byte(blue);
}

}  // namespace

std::optional<Colour> Colour::parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing halts at the first character that is not a hex digit, so a stray one leaves the
  // pointer short of the end.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff000080" gives 0xff0000 with an alpha of 128 / 255, about 0.5.
  return text.size() == 7 ? Colour{value} : Colour{value >> 8, (value & 0xFF) / 255.0};
}

std::string Colour::hex() const {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", rgb & 0xFFFFFF);
  return text;
}

Colour Colour::mixed(Colour other, double share) const {
  return {pack(std::lerp(red(), other.red(), share), std::lerp(green(), other.green(), share),
               std::lerp(blue(), other.blue(), share)),
          std::lerp(alpha, other.alpha, share)};
}

Colour Colour::lit() const { return mixed({0xFFFDF0, alpha}, 0.36); }

Colour Colour::outline() const {
  // Squaring deepens the hue as it darkens, so that outlines do not turn grey.
  const auto shade = [](double channel) { return 0.3 * channel + 0.36 * channel * channel; };
  // White's channels shade to 0.66, and the factors then lower green to about 0.62 and blue to
  // 0.58, which warms the outline.
  return {pack(shade(red()), shade(green()) * 0.94, shade(blue()) * 0.88), alpha};
}

}  // namespace saporia
