/*
 * Walks once through the SVG text from tag to tag, with a stack of the paint settings in force
 * inside each open element. Where a shape's opacity can go into its paint, its start tag is
 * written anew; everything else is copied across unchanged. The text is scanned, not parsed: a tag
 * runs to the next closing angle bracket, and the scan stops at a tag or comment that has no end,
 * leaving the rest as it was.
 */
#include "render/paint_opacity.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "content/svg_tag.h"

namespace saporia {
namespace {

// What a start tag passes on to what lies inside it.
struct Inherited {
  bool fills = true;  // SVG fills in black unless told otherwise
  bool strokes = false;
  double fillOpacity = 1;
  double strokeOpacity = 1;
  bool inDefinitions = false;
};

constexpr std::array kShapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
constexpr std::array kDefinitions{"defs", "symbol", "clipPath", "mask", "pattern", "marker"};
constexpr std::array kOpacities{"opacity", "fill-opacity", "stroke-opacity"};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<const char*, N>& names) {
  for (const char* known : names) {
    if (name == known) return true;
  }
  return false;
}

std::optional<std::string_view> valueOf(const std::vector<TagAttribute>& attributes, std::string_view name) {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return std::nullopt;
}

// The whole text must be a number: "0.5" is read, while "50%" gives nothing.
std::optional<double> numberOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The shape's start tag again, with its opacity folded into its paint.
std::string folded(std::string_view name, const std::vector<TagAttribute>& attributes, const Inherited& inner,
                   double opacity, bool closes) {
  // A paint opacity written on the shape replaces the inherited one, so the inherited value has to
  // be multiplied in: 0.8 from a group and an opacity of 0.5 make 0.4.
  std::string tag = "<" + std::string(name) + " fill-opacity=\"" + std::to_string(inner.fillOpacity * opacity) +
                    "\" stroke-opacity=\"" + std::to_string(inner.strokeOpacity * opacity) + '"';
  for (const auto& [key, value] : attributes) {
    // The old opacity attributes are left out, as XML does not allow an attribute twice in one tag
    // and `opacity` would otherwise count a second time.
    if (!isOneOf(key, kOpacities)) tag += " " + std::string(key) + "=\"" + std::string(value) + '"';
  }
  return tag + (closes ? "/>" : ">");
}

// Whether the opacity of a shape can go into its paint: it paints only one of them, and if it is a definition, the
// paint it turns off is off wherever it is used, and no `use` hands it a paint opacity.
bool folds(const std::vector<TagAttribute>& attributes, const Inherited& inner, bool usesSetPaintOpacity) {
  // With both paints on, the stroke overlaps the fill, and fading each by itself would let the
  // fill show through.
  if (inner.fills && inner.strokes) return false;
  if (!inner.inDefinitions) return true;
  const bool turnsOffAPaint = valueOf(attributes, "fill") == "none" || valueOf(attributes, "stroke") == "none";
  return turnsOffAPaint && !usesSetPaintOpacity;
}

// Whether a `use` in the picture sets an opacity that what it shows would inherit.
bool usesSetPaintOpacity(const std::string& svg) {
  // A match inside a comment counts as well, which at worst leaves some definitions unfolded.
  for (std::size_t at = svg.find("<use"); at != std::string::npos; at = svg.find("<use", at + 1)) {
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) return false;
    const auto attributes = attributesOf(std::string_view(svg).substr(at, end - at));
    if (valueOf(attributes, "fill-opacity") || valueOf(attributes, "stroke-opacity")) return true;
  }
  return false;
}

}  // namespace

std::string withPaintOpacity(std::string svg) {
  // Found out before the walk, because a `use` may stand after the definition it shows.
  const bool inheritsFromUses = usesSetPaintOpacity(svg);
  // The first entry stands for the world outside the root and is never popped, so `open.back()` is
  // valid even with stray end tags.
  std::vector<Inherited> open{Inherited{}};
  std::string result;
  result.reserve(svg.size());
  // How far the input has reached the result. It moves on only when a tag is rewritten, so
  // unchanged stretches are copied in one piece.
  std::size_t copied = 0;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (svg.compare(at, 4, "<!--") == 0) {
      at = svg.find("-->", at);
      if (at == std::string::npos) break;
      continue;
    }
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) break;
    // The view points into `svg`, as do the name and the values taken from it, so `svg` must not
    // change during the walk.
    const std::string_view tag(svg.data() + at, end + 1 - at);
    if (tag[1] == '/') {
      if (open.size() > 1) open.pop_back();
      at = end;
      continue;
    }
    if (tag[1] == '?' || tag[1] == '!') {
      at = end;
      continue;
    }
    const std::string_view name = tag.substr(1, tag.find_first_of(" \t\r\n/>", 1) - 1);
    const std::vector<TagAttribute> attributes = attributesOf(tag);
    const bool closes = tag[tag.size() - 2] == '/';
    // Starts from the parent's settings, which the tag's own attributes then override.
    Inherited inner = open.back();
    if (const auto fill = valueOf(attributes, "fill")) inner.fills = *fill != "none";
    if (const auto stroke = valueOf(attributes, "stroke")) inner.strokes = *stroke != "none";
    if (const auto value = valueOf(attributes, "fill-opacity")) inner.fillOpacity = numberOf(*value).value_or(1);
    if (const auto value = valueOf(attributes, "stroke-opacity")) inner.strokeOpacity = numberOf(*value).value_or(1);
    inner.inDefinitions = inner.inDefinitions || isOneOf(name, kDefinitions);

    const auto opacity = valueOf(attributes, "opacity");
    const auto number = opacity ? numberOf(*opacity) : std::nullopt;
    if (number && isOneOf(name, kShapes) && folds(attributes, inner, inheritsFromUses)) {
      result.append(svg, copied, at - copied);
      result += folded(name, attributes, inner, *number, closes);
      copied = end + 1;
    }
    // A self-closing tag has no end tag to pop its entry, so it gets none.
    if (!closes) open.push_back(inner);
    at = end;
  }
  // Copies what follows the last rewritten tag, or the whole input if there was none.
  result.append(svg, copied);
  return result;
}

}  // namespace saporia
