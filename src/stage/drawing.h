// What a node shows, as plain values: a list of marks, each a sprite, a shape, a text or a bitmap. The game makes
// drawings and the renderer paints them; neither knows the other. Every mark declares its box, so bounds never
// depend on pixels.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/colour.h"
#include "stage/geometry.h"

namespace saporia {

// The layers of a prop, as bits. `kLayerNames` are their group ids in the SVG file, in the same order.
using Layers = unsigned;
inline constexpr Layers kShadowLayer = 1, kBackLayer = 2, kBodyLayer = 4, kContentsLayer = 8, kFrontLayer = 16,
                        kLidLayer = 32, kSourceLayer = 64, kAllLayers = 127;
inline constexpr const char* kLayerNames[] = {"shadow", "back", "body", "contents", "front", "lid", "source"};

// What is known of an SVG file without drawing it (docs/art.md).
struct Prop {
  std::string name;
  std::string file;
  Rect box;
  Layers layers = 0;                     // those that the file has
  std::vector<std::string> tintColours;  // base, light and dark as the file spells them; empty if not tintable
  std::map<std::string, std::vector<double>, std::less<>> anchors;
};

struct Sprite {
  const Prop* prop = nullptr;
  Layers layers = kAllLayers;
  std::optional<Colour> tint;  // replaces the prop's tint colours with itself, its `lit()` and its `outline()`

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct Shape {
  enum class Kind { Rectangle, Ellipse, Polygon, Line };

  Kind kind = Kind::Rectangle;
  Rect box;                   // of a rectangle or an ellipse
  double corner = 0;          // a rectangle's corner radius
  std::vector<Point> points;  // of a polygon or a line
  Colour fill = kClear;
  std::optional<Colour> fillBottom;  // makes the fill a gradient from top to bottom
  Colour stroke = kClear;
  double strokeWidth = 0;  // joins and ends are round

  friend bool operator==(const Shape&, const Shape&) = default;
};

struct TextStyle {
  enum class Align { Left, Centre, Right };

  double size = 24;  // in stage pixels
  bool bold = true;
  Colour colour = kWhite;
  Colour outline = kClear;
  double outlineWidth = 0;
  Align align = Align::Centre;
  bool wrap = true;
  bool markup = false;   // the text may hold <b>, <i>, <u>, <big>, <span foreground="#rrggbb"> and XML entities
  std::string language;  // a tag such as "ja" or "zh-TW"; it chooses the font

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Laid out from the top of `box`, and not cut off by it.
struct Text {
  std::string text;
  TextStyle style;
  Rect box;

  friend bool operator==(const Text&, const Text&) = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, row by row
};

// A bitmap stretched over `box`.
struct Image {
  std::shared_ptr<const Bitmap> bitmap;
  Rect box;

  friend bool operator==(const Image&, const Image&) = default;
};

struct Mark {
  std::variant<Sprite, Shape, Text, Image> what;
  Matrix transform;
  double alpha = 1;
  std::optional<Rect> crop;  // in the mark's own coordinates, before `transform`

  // In the coordinates of the drawing.
  Rect bounds() const;

  friend bool operator==(const Mark&, const Mark&) = default;
};

using Drawing = std::vector<Mark>;

Rect boundsOf(const Drawing& drawing);
// Keeps only these layers of its sprites.
Drawing withLayers(Drawing drawing, Layers layers);
// Adds `part` on top of `drawing`, moved by `transform` and faded by `alpha`.
void append(Drawing& drawing, const Drawing& part, const Matrix& transform = {}, double alpha = 1);

// A blurred copy of a node's silhouette behind it: a glow, or with an offset a drop shadow.
struct Halo {
  Colour colour = kWhite;
  double blurX = 5;
  double blurY = 5;
  double strength = 1;
  int passes = 1;  // of a box blur
  Point offset;
  bool inner = false;
  bool knockout = false;  // only the halo is drawn

  friend bool operator==(const Halo&, const Halo&) = default;
};

// A bite out of a node: erased within `radius` of the centre, with an edge of tooth marks that `look` varies.
struct Hole {
  Point centre;
  double radius = 0;
  std::uint32_t look = 0;

  friend bool operator==(const Hole&, const Hole&) = default;
};

// What is done to a node and its children as a whole. Window and holes are in the node's own coordinates.
struct Effects {
  std::vector<Halo> halos;
  std::optional<Colour> multiply;
  std::optional<Rect> window;  // nothing outside it is drawn or takes input
  std::vector<Hole> holes;     // erased

  friend bool operator==(const Effects&, const Effects&) = default;
};

}  // namespace saporia
