/*
 * Turns the service's JSON into a layout in one pass. InterstitialLayout::of() first turns away
 * data that lack a needed part, then picks the pictures nearest to the screen's shape and works
 * out the frame. The close button and the extras are placed relative to that frame, so it has to
 * come before them. The helpers read each value with a default and bounds, so a missing or wild
 * field changes the look but does not make the whole layout fail.
 */
#include "crosspromo/interstitial_layout.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "stage/markup.h"

namespace saporia {
namespace {

constexpr double kReach = 2560;  // no place or size goes beyond it
constexpr std::size_t kMostExtras = 16, kMostFilters = 3, kLongestText = 300;

double lengthOf(Field field, double absent = 0) { return field.number(absent, -kReach, kReach); }

// Percent to fraction: 50 gives 0.5, and 250 is held at 2.
double shareOf(Field percent, double absent = 0) { return percent.number(absent, -200, 200) / 100; }

Colour colourOf(Field rgb, std::uint32_t absent, double alpha = 1) {
  return {static_cast<std::uint32_t>(rgb.number(absent, 0, 0xFFFFFF)), alpha};
}

// Of equally near items the later one; the first if none is within reach.
Field nearest(std::span<const Json> items, int ratio, int (*ratioOf)(Field)) {
  // The list must not be empty; both callers check that first.
  Field best = items.front();
  double least = 1000;
  // Going backwards and replacing only on a strictly smaller distance is what lets the later item
  // win a tie: with 133 wanted and ratios 123 and 143 in that order, both are 10 away and 143
  // stays.
  for (std::size_t index = items.size(); index > 0; --index) {
    const Field item = items[index - 1];
    // Subtracted as doubles, because a ratio from the data can be as low as the smallest int and
    // would overflow.
    const double distance = std::abs(static_cast<double>(ratioOf(item)) - ratio);
    if (distance >= least) continue;
    best = item;
    least = distance;
  }
  return best;
}

// 177 for an address that ends in "177.jpg".
int ratioInAddress(Field address) {
  const std::string text = address.text();
  // Three digits and the four characters of the ending make seven; a shorter text has no room for
  // them.
  if (text.size() < 7) return 0;
  const char* digits = &text[text.size() - 7];
  int ratio = 0;
  // All three characters must be used up, so "1a7.jpg" gives 0 and not 1.
  return std::from_chars(digits, digits + 3, ratio).ptr == digits + 3 ? ratio : 0;
}

std::string findNearestRatioJpg(Field addresses, int ratio, const std::string& builtIn) {
  return addresses.items().empty() ? builtIn : nearest(addresses.items(), ratio, ratioInAddress).text();
}

Rect frameOf(Field frame) {
  // The share of the free space that goes before the frame: 0 keeps it at the left or top, 1
  // pushes it to the far side.
  const auto slackShare = [](Field align, const char* farSide) {
    return align.text() == "center" ? 0.5 : align.text() == farSide ? 1 : 0;
  };
  // A fill_width of 50 with x_align "center" gives a width of 640, leaves 640 free and puts x at
  // 320 plus the offset. Above 100 the free space is negative: 150 gives 1920, and a centred frame
  // starts at -320.
  const double width = kInterstitialDesign.width * frame["fill_width"].number(100, 1, 200) / 100;
  const double height = kInterstitialDesign.height * frame["fill_height"].number(100, 1, 200) / 100;
  return {lengthOf(frame["x_offset"]) + (kInterstitialDesign.width - width) * slackShare(frame["x_align"], "right"),
          lengthOf(frame["y_offset"]) + (kInterstitialDesign.height - height) * slackShare(frame["y_align"], "bottom"),
          std::trunc(width), std::trunc(height)};
}

Point placeIn(const Rect& frame, Field xPercent, Field yPercent) {
  return {frame.x + frame.width * shareOf(xPercent), frame.y + frame.height * shareOf(yPercent)};
}

std::optional<Halo> haloOf(Field filter) {
  const bool glow = filter["type"].text() == "glow";
  if (!glow && filter["type"].text() != "shadow") return std::nullopt;
  const double blur = glow ? 6 : 4;
  // A glow gets distance 0, which makes its offset zero whatever the angle.
  const double distance = glow ? 0 : filter["distance"].number(4, -64, 64);
  const double angle = radians(filter["angle"].number(45, -720, 720));
  // A shadow with the default distance 4 and angle 45 is offset by about 2.83 both ways.
  return Halo{.colour = colourOf(filter["color"], glow ? 0xFF0000 : 0, filter["alpha"].number(1, 0, 1)),
              .blurX = filter["blurX"].number(blur, 0, 64),
              .blurY = filter["blurY"].number(blur, 0, 64),
              .strength = filter["strength"].number(glow ? 2 : 1, 0, 255),
              .passes = static_cast<int>(filter["quality"].number(1, 1, 3)),
              .offset = Point{std::cos(angle), std::sin(angle)} * distance,
              .inner = filter["inner"].flag(),
              .knockout = glow && filter["knockout"].flag()};
}

std::string markupOf(Field element) {
  // The text is escaped before the tags go round it, because textOf() has the result read as
  // markup and the service's own characters must not count as tags.
  std::string markup = inFamily(familyOfFont(element["font"].text()), escaped(element["text"].label(kLongestText)));
  if (element["italic"].flag()) markup = "<i>" + markup + "</i>";
  return element["underline"].flag() ? "<u>" + markup + "</u>" : markup;
}

Text textOf(Field element) {
  using enum TextStyle::Align;
  const std::string align = element["align"].text();
  // The key textColor is read only where color is missing or null. An align other than "center" or
  // "right", an absent one included, means left.
  return {markupOf(element),
          {.size = element["size"].number(12, 1, 200),
           .bold = element["bold"].flag(),
           .colour = colourOf(element["color"] ? element["color"] : element["textColor"], 0),
           .align = align == "center"  ? Centre
                    : align == "right" ? Right
                                       : Left,
           .wrap = element["wordWrap"].flag(),
           .markup = true},
          {0, 0, element["width"].number(100, 1, kReach), element["height"].number(100, 1, kReach)}};
}

ExtraElement extraOf(Field element, const Rect& frame) {
  // The percentages are of the frame, and x and y are added in design units: in a frame at 320
  // that is 640 wide, xi 50 and x 10 give 650.
  ExtraElement extra{
      .position = placeIn(frame, element["xi"], element["yi"]) + Point{lengthOf(element["x"]), lengthOf(element["y"])},
      .rotation = element["rotation"].number(0, -360, 360),
      .scaleX = element["scaleX"].number(1, -4, 4),
      .scaleY = element["scaleY"].number(1, -4, 4),
      .alpha = element["alpha"].number(1, 0, 1),
      .visible = element["visible"].flag(true)};
  if (element["type"].text() == "txt") {
    extra.text = textOf(element);
  } else {
    extra.picture = element["bmd"].text();
    // A missing side reads as 0, not as negative, so it does not stand for the picture's own size.
    extra.size = {lengthOf(element["width"]), lengthOf(element["height"])};
  }
  for (const Field filter : element["filtersArr"].items()) {
    const std::optional<Halo> halo = haloOf(filter);
    // Filters of an unknown type give no halo and do not count towards the limit.
    if (halo && extra.halos.size() < kMostFilters) extra.halos.push_back(*halo);
  }
  return extra;
}

}  // namespace

int calcRatio(double screenAspect) {
  // Keeps a product that falls a hair short of a whole number from being truncated to the one
  // below, such as 99 in place of 100 for a 4:3 screen.
  constexpr double kRounding = 1e-9;
  return static_cast<int>(100 * screenAspect * kInterstitialDesign.height / kInterstitialDesign.width + kRounding);
}

std::optional<InterstitialLayout> InterstitialLayout::of(Field data, int screenRatio) {
  const Field frame = data["frame_template"];
  if (data["games"].items().empty() || !frame.isObject()) return std::nullopt;
  const Field game = data["games"].items().front();
  const auto creatives = game["creative_set"].items();
  if (creatives.empty()) return std::nullopt;

  // 16:9 comes in as 133 and takes "177"; 4:3 comes in as 100 and takes "150". These built-in
  // names are used only where the service lists no picture.
  const std::string defaultRatio = screenRatio > 123 ? "177" : "150";
  InterstitialLayout layout{
      .ids = {game["campaign_id"].text("null"), game["interstitial_creative_id"].text("null"),
              game["game_id"].text("null")},
      .marketUrl = game["market_url"].text(),
      .veil = colourOf(frame["bg_color"], 0, frame["bg_alpha"].number(100, 0, 100) / 100),
      .frame = frameOf(frame),
      .creativePicture =
          nearest(creatives, screenRatio, [](Field creative) { return creative["ratio"].integer(); })["creative_url"]
              .text(),
      .framePicture = findNearestRatioJpg(frame["pic_frame"], screenRatio, "frame_default_" + defaultRatio),
      .defaultClosePicture = "close_default_" + defaultRatio};
  // Set after the rest, as its fallback is the layout's own defaultClosePicture.
  layout.closePicture = findNearestRatioJpg(frame["pic_btn_close"], screenRatio, layout.defaultClosePicture);
  layout.closeCentre = placeIn(layout.frame, frame["btn_close_x"], frame["btn_close_y"]);
  // A scale of 0, or one that cannot be read, leaves closeScale at 1. Otherwise 150 gives 1.5, and
  // a negative one is held at 0.01.
  if (frame["btn_close_scale"].number() != 0) layout.closeScale = frame["btn_close_scale"].number(100, 1, 1000) / 100;

  for (const Field element : frame["additional_elements"].items()) {
    const std::string type = element["type"].text();
    if ((type == "bmp" || type == "txt") && layout.extras.size() < kMostExtras)
      layout.extras.push_back(extraOf(element, layout.frame));
  }
  return layout;
}

}  // namespace saporia
