/*
 * Keeps a picture name and two optional sides that scripts set, and redraws through the virtual
 * paint() whenever one of them changes. The base class stretches a bitmap, while KelVector builds
 * a plate of the wanted size. The colour is a tint on the node's effects, so it needs no redraw.
 */
#include "privacy/picture_element.h"

#include "privacy/look.h"

namespace saporia {
namespace {

constexpr std::pair<std::string_view, const char*> kBitmaps[] = {
    {"BmpBgDark", "popup-dark"}, {"BmpBgHoney", "dialog-panel"},      {"BmpBtnHoney", "button-wide"},
    {"BmpFlagUp", "popup-box"},  {"BmpFlagDown", "popup-box-ticked"},
};

// A tint multiplies each channel by a whole percentage.
Colour inWholePercent(Colour colour) {
  Colour rounded;
  for (const int shift : {16, 8, 0}) {
    // Rounds to the nearest percent and back: 129 becomes 51 percent, which gives 130.
    const std::uint32_t percent = (((colour.rgb >> shift) & 0xFF) * 100 + 127) / 255;
    rounded.rgb |= ((percent * 255 + 50) / 100) << shift;
  }
  return rounded;
}

}  // namespace

Colour colourOf(const ScriptValue& value) {
  std::string text = textOf(value);
  // With the "0x" in front the digits are read as hexadecimal; the mask below keeps the 24 colour
  // bits.
  if (text.starts_with('#')) text.replace(0, 1, "0x");
  return {static_cast<std::uint32_t>(integerOf(text)) & 0xFFFFFF};
}

KelPicture::KelPicture(Stage& stage, std::string name, const ElementContext& context)
    : KelEf(stage, std::move(name), context) {
  exposeSide("width", &Rect::width, width_);
  exposeSide("height", &Rect::height, height_);
  expose("defPic", {}, [this](const ScriptValue& value) {
    picture_ = textOf(value);
    // A side set to 0 before the picture is named gives way to the picture's own size.
    if (width_ == 0) width_.reset();
    if (height_ == 0) height_.reset();
    redraw();
  });
  expose("scale", {}, [this](const ScriptValue& value) {
    set("scaleX", value);
    set("scaleY", value);
  });
  expose("color", {}, [this](const ScriptValue& value) { effects.multiply = inWholePercent(colourOf(value)); });
}

// Reading gives the size as drawn, not the one asked for. The setter keeps a reference to
// `wanted`, which must therefore be a member of this element.
void KelPicture::exposeSide(std::string name, double Rect::*side, std::optional<double>& wanted) {
  expose(
      std::move(name), [this, side] { return measure(side); },
      [this, &wanted](const ScriptValue& value) {
        wanted = numberWithin(value, 0, kLongestSide);
        redraw();
      });
}

Drawing KelPicture::paint(const std::string& picture, std::optional<double> width, std::optional<double> height) const {
  for (const auto& [builtIn, prop] : kBitmaps) {
    if (builtIn != picture) continue;
    Mark mark = look::sprite(context().props, prop);
    const Rect own = mark.bounds();
    // The picture's corner is moved to the origin, then each side is scaled from there. A picture
    // 200 wide with a wanted width of 300 is scaled by 1.5; a side without a wanted value is
    // scaled by 1.
    mark.transform =
        Matrix::placing({}, 0, width.value_or(own.width) / own.width, height.value_or(own.height) / own.height) *
        Matrix::placing({-own.x, -own.y});
    return {mark};
  }
  return {};
}

Drawing KelVector::paint(const std::string& picture, std::optional<double> width, std::optional<double> height) const {
  // The plate's outline is 3 wide and half of it falls outside the box, so the box shrinks by 1.5
  // on each side to keep the whole within the wanted size.
  const Rect inOutline = Rect{0, 0, width.value_or(100), height.value_or(100)}.grown(-1.5);
  if (picture == "VecBgHoney") return {look::plate(inOutline, {0xFFF0B8}, {0xFFDE85}, {0xD99A2B}, 20)};
  if (picture == "VecBgBlue") return {look::plate(inOutline, {0xE6F5FF}, {0xC2E4FA}, {0x5FA6D6}, 20)};
  return {};
}

double KelVector::measure(double Rect::*side) const {
  // A script that reads the size before it has named a known plate gets a fault instead of a zero.
  if (drawing().empty()) throw ScriptFault("a vector without a shape has no size");
  return KelPicture::measure(side);
}

}  // namespace saporia
