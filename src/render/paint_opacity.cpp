#include "render/paint_opacity.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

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

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<const char*, N>& names) {
  for (const char* known : names) {
    if (name == known) return true;
  }
  return false;
}

// The place of ` name="` in a tag, and the value's.
struct Attribute {
  std::size_t start;  // of the blank before the name
  std::size_t valueStart;
  std::size_t valueEnd;
};

std::optional<Attribute> findAttribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const std::size_t equals = at + name.size();
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    if (tag.compare(equals, 2, "=\"") != 0) continue;
    const std::size_t end = tag.find('"', equals + 2);
    if (end == std::string_view::npos) return std::nullopt;
    return Attribute{at - 1, equals + 2, end};
  }
  return std::nullopt;
}

std::optional<std::string_view> valueOf(std::string_view tag, std::string_view name) {
  const auto attribute = findAttribute(tag, name);
  if (!attribute) return std::nullopt;
  return tag.substr(attribute->valueStart, attribute->valueEnd - attribute->valueStart);
}

std::optional<double> numberOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string withoutAttribute(std::string tag, std::string_view name) {
  if (const auto attribute = findAttribute(tag, name))
    tag.erase(attribute->start, attribute->valueEnd + 1 - attribute->start);
  return tag;
}

// Folds the opacity of one shape's start tag into its paint, if that draws the same.
std::string folded(std::string tag, const Inherited& inner, double opacity, bool usesSetPaintOpacity) {
  if (inner.fills && inner.strokes) return tag;
  // What a definition inherits comes from where it is used; only a paint it turns off itself is sure to be off.
  const bool turnsOffAPaint = valueOf(tag, "fill") == "none" || valueOf(tag, "stroke") == "none";
  if (inner.inDefinitions && (usesSetPaintOpacity || !turnsOffAPaint)) return tag;
  tag = withoutAttribute(std::move(tag), "opacity");
  tag = withoutAttribute(std::move(tag), "fill-opacity");
  tag = withoutAttribute(std::move(tag), "stroke-opacity");
  const std::size_t nameEnd = tag.find_first_of(" \t\r\n/>", 1);
  tag.insert(nameEnd, " fill-opacity=\"" + std::to_string(inner.fillOpacity * opacity) + "\" stroke-opacity=\"" +
                          std::to_string(inner.strokeOpacity * opacity) + '"');
  return tag;
}

// Whether a `use` in the picture sets an opacity that what it shows would inherit.
bool usesSetPaintOpacity(const std::string& svg) {
  for (std::size_t at = svg.find("<use"); at != std::string::npos; at = svg.find("<use", at + 1)) {
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) return false;
    const std::string_view tag(svg.data() + at, end - at);
    if (findAttribute(tag, "fill-opacity") || findAttribute(tag, "stroke-opacity")) return true;
  }
  return false;
}

}  // namespace

std::string withPaintOpacity(std::string svg) {
  const bool inheritsFromUses = usesSetPaintOpacity(svg);
  std::vector<Inherited> open{Inherited{}};
  std::string result;
  result.reserve(svg.size());
  std::size_t copied = 0;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (svg.compare(at, 4, "<!--") == 0) {
      at = svg.find("-->", at);
      if (at == std::string::npos) break;
      continue;
    }
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) break;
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
    const Inherited& outer = open.back();
    Inherited inner = outer;
    if (const auto fill = valueOf(tag, "fill")) inner.fills = *fill != "none";
    if (const auto stroke = valueOf(tag, "stroke")) inner.strokes = *stroke != "none";
    if (const auto value = valueOf(tag, "fill-opacity")) inner.fillOpacity = numberOf(*value).value_or(1);
    if (const auto value = valueOf(tag, "stroke-opacity")) inner.strokeOpacity = numberOf(*value).value_or(1);
    inner.inDefinitions = outer.inDefinitions || isOneOf(name, kDefinitions);

    const auto opacity = valueOf(tag, "opacity");
    const auto number = opacity ? numberOf(*opacity) : std::nullopt;
    if (number && isOneOf(name, kShapes)) {
      std::string changed = folded(std::string(tag), inner, *number, inheritsFromUses);
      result.append(svg, copied, at - copied);
      result += changed;
      copied = end + 1;
    }
    if (tag[tag.size() - 2] != '/') open.push_back(inner);
    at = end;
  }
  result.append(svg, copied);
  return result;
}

}  // namespace saporia
