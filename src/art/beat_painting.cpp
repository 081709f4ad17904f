// What is seen above a station while a beat runs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/beat.h"
#include "art/compose.h"
#include "stage/random.h"

namespace saporia {
namespace {

using Verb = Beat::Verb;

constexpr double kTurn = 2 * std::numbers::pi;
// The least height, in pixels, of a pouring outlet above the spot it pours on.
constexpr double kPourHeight = 125;
constexpr double kRimClearance = 100;  // keeps a container out of a deep vessel

// Paints `thing` turned about its point `pivot`, which is put at `place`.
void paintAbout(Drawing& drawing, const Drawing& thing, Point pivot, Point place, double rotation, double alpha = 1) {
  // The right-hand matrix acts first and brings the pivot to the origin, so the turn leaves the
  // pivot still and swings the rest round it.
  append(drawing, thing, Matrix::placing(place, rotation) * Matrix::placing(pivot * -1), alpha);
}

void paintTool(Drawing& drawing, const Drawing& tool, Point place, double rotation = 0) {
  paintAbout(drawing, tool, anchorPoint(tool, "tip", {}), place, rotation);
}

// Where things leave a container, and how far it is tipped for that.
struct Outlet {
  Point point;
  double rotation;
};

// The first anchor found decides: a spout, then a tip, then the left end of a four-number mouth,
// then the middle of the underside. Angles are in degrees. As y grows downwards, a spout below the
// centre needs no tipping. In a box from x 0 to 100, a high spout at x 20 lies left of 25 and tips
// by 65, while one at x 40 tips by 112.
Outlet outletOf(const Drawing& container) {
  const Rect box = boundsOf(container);
  if (const std::vector<double> spout = anchorOf(container, "spout"); !spout.empty()) {
    const bool below = spout[1] > box.centre().y;
    const bool atTheSide = spout[0] < box.centre().x - box.width / 4;
    return {{spout[0], spout[1]}, below ? 0.0 : atTheSide ? -65.0 : -112.0};
  }
  if (const std::vector<double> tip = anchorOf(container, "tip"); !tip.empty()) return {{tip[0], tip[1]}, -12};
  if (const std::vector<double> mouth = anchorOf(container, "mouth"); mouth.size() == 4) {
    return {{mouth[0] - mouth[2], mouth[1]}, -50};
  }
  return {{box.centre().x, box.bottom()}, 0};
}

void paintStream(Drawing& drawing, Colour colour, Point top, Point bottom, double width) {
  Shape line{Shape::Kind::Line};
  for (int step = 0; step <= 6; ++step) {
    const double t = step / 6.0;
    // The square root spends the sideways travel early, so the stream bends over and then drops: a
    // sixth of the way down it is already 41% of the way across.
    line.points.push_back({std::lerp(top.x, bottom.x, std::sqrt(t)), std::lerp(top.y, bottom.y, t)});
  }
  // Widest first, since each stroke covers the one before. At width 10 they are 15, 10 and 2.5
  // wide.
  for (const auto& [stroke, strokeWidth] :
       {std::pair{colour.outline(), width + 5}, std::pair{colour, width}, std::pair{colour.lit(), width / 4}}) {
    line.stroke = stroke;
    line.strokeWidth = strokeWidth;
    drawing.push_back({line});
  }
}

// Powder falls as a fan that thins towards its edges.
void paintVeil(Drawing& drawing, Colour colour, Point top, Point bottom) {
  for (const double half : {30.0, 19.0, 9.0}) {
    Shape fan{Shape::Kind::Polygon};
    fan.points = {top - Point{half / 4, 0}, top + Point{half / 4, 0}, bottom + Point{half, 0}, bottom - Point{half, 0}};
    fan.fill = {colour.rgb, 0.4};
    drawing.push_back({std::move(fan)});
  }
}

void paintFalling(Drawing& drawing, const Pantry& pantry, const Portion& food, Point top, Point bottom, double fan,
                  int frame) {
  const bool bits = food.texture == Texture::Bits;
  const Drawing grain{Mark{Sprite{&pantry.prop("grain"), kAllLayers, food.colour}}};
  const int count = bits ? 9 : 36;
  // Seeded afresh on each call, so a grain draws the same sideways offset in every frame. A
  // generator kept between frames would make the grains jump about.
  Random random(food.seed);
  for (int index = 0; index < count; ++index) {
    // Each grain loops from top to bottom in nine frames, and its index staggers it against the
    // others.
    const double t = std::fmod(frame / 9.0 + static_cast<double>(index) / count, 1);
    // The fall gathers speed: halfway through its loop a grain is 35% of the way down. The spread
    // widens from a fifth of `fan` to all of it.
    const Point place{std::lerp(top.x, bottom.x, t) + random.between(-fan, fan) * (0.2 + 0.8 * t),
                      std::lerp(top.y, bottom.y, t * (0.4 + 0.6 * t))};
    append(drawing, bits ? *food.picture : grain, Matrix::placing(place, bits ? (index % 5 - 2) * 30.0 : 0));
  }
}

// A paste is too thick to run: it drops from the outlet in lumps, one hanging at the lip while the last falls.
void paintDollops(Drawing& drawing, const Pantry& pantry, Colour colour, Point top, Point bottom, int frame) {
  const Drawing lump =
      fitted(Drawing{Mark{Sprite{&pantry.prop("paste-mound"), kAllLayers & ~kShadowLayer, colour}}}, 34, 22);
  append(drawing, lump, Matrix::placing(top + Point{0, 8}, 0, 0.8, 0.9));
  constexpr int kLumps = 3;
  for (int index = 0; index < kLumps; ++index) {
    const double t = std::fmod(frame / 10.0 + static_cast<double>(index) / kLumps, 1);
    const Point place = lerp(top, bottom, t * t);
    // Lumps vanish just short of the bottom. While the paste is only starting to leave the lip,
    // this skips all of them.
    if (place.y > bottom.y - 6) continue;
    append(drawing, lump, Matrix::placing(place, (index - 1) * 25.0, 1, 1 + 0.2 * t));
  }
}

void paintPour(Drawing& drawing, const Pantry& pantry, const Beat& beat, Point target, double rim, double t,
               int frame) {
  const Portion& food = *beat.food;
  const bool shaken = beat.verb == Verb::Sprinkle;
  // The smaller y is the higher place: with the target at 300 and the rim at 250 this takes
  // min(175, 150), so the rim decides.
  Point outlet{target.x + 22, std::min(target.y - kPourHeight, rim - kRimClearance)};
  if (shaken) outlet = outlet + Point{std::sin(frame * 0.35) * 26, std::sin(frame * 1.5) * 9};
  if (t < 0.88 && food.texture != Texture::Piece) {
    // The lower end of the flow runs down from the outlet during the first 15% of the beat. Shaken
    // food and bits do not use it and fall the whole way from the start.
    const Point reached = lerp(outlet, target, progress(t, 0, 0.15));
    if (shaken || food.texture == Texture::Bits) {
      paintFalling(drawing, pantry, food, outlet, target, shaken ? 60 : 28, frame);
    } else if (food.texture == Texture::Powder) {
      paintVeil(drawing, food.colour, outlet, reached);
      paintFalling(drawing, pantry, food, outlet, reached, 30, frame);
    } else if (food.texture == Texture::Paste) {
      paintDollops(drawing, pantry, food.colour, outlet, reached, frame);
    } else {
      paintStream(drawing, food.colour, outlet, reached, 10);
    }
  }
  const Outlet from = outletOf(beat.tool);
  // Counted in frames and not in shares of the beat, so a long pour tips as fast as a short one:
  // from 55% to the full angle in three frames.
  const double tipped = 0.55 + 0.45 * progress(frame, beat.from, beat.from + 3);
  paintAbout(drawing, beat.tool, from.point, outlet, from.rotation * tipped, 1 - progress(t, 0.88, 1));
}

void paintCrack(Drawing& drawing, const Pantry& pantry, Point target, double t, int frame) {
  const Point place = target - Point{0, 120};
  if (t < 0.4) {
    const Drawing egg{Mark{Sprite{&pantry.prop("egg"), kAllLayers & ~kShadowLayer}}};
    return append(drawing, fitted(egg, 92, 92), Matrix::placing(place + Point{0, std::sin(frame * 1.2) * 8}, 80));
  }
  const double open = smooth(progress(t, 0.4, 0.65));
  for (const auto& [half, side] : {std::pair{"egg-shell-left", -1}, std::pair{"egg-shell-right", 1}}) {
    const Drawing shell{Mark{Sprite{&pantry.prop(half), kAllLayers & ~kShadowLayer}}};
    append(drawing, fitted(shell, 70, 70),
           Matrix::placing(place + Point{side * (22 + 30 * open), 0}, side * -25 * open), 1 - progress(t, 0.85, 1));
  }
}

}  // namespace

// The spot comes from `state.worked` and not from the beat's own `at`, so the state must already
// stand at this frame. Pour, sprinkle, drop and stack rely on the constructor having set `food`.
void Beat::paintWork(Drawing& drawing, const Pantry& pantry, const StationState& state, const Cavity& cavity,
                     int frame) const {
  const double t = progress(frame, from, to);
  const Point spot = state.worked;
  const Ellipse surface = cavity.surface(levelOf(state.portions));
  switch (verb) {
    case Verb::Pour:
    case Verb::Sprinkle:
      return paintPour(drawing, pantry, *this, spot, cavity.surface(1).centre.y, t, frame);
    case Verb::Crack:
      return paintCrack(drawing, pantry, spot, t, frame);
    case Verb::Drop:
    case Verb::Stack:
      if (food->texture != Texture::Piece) paintFalling(drawing, pantry, *food, spot - Point{0, 110}, spot, 45, frame);
      return paintTool(drawing, tool, spot - Point{0, 70 * (1 - t) + 20});
    case Verb::Mix: {
      // One round takes 15 frames, counted from the beat's start, so the tool sets off from the
      // right-hand side.
      const double angle = (frame - from) * kTurn / 15;
      return paintTool(drawing, tool, surface.at(Point{std::cos(angle), std::sin(angle)} * 0.45) - Point{0, 14}, -18);
    }
    case Verb::Spread:
      return paintTool(drawing, tool,
                       spot + Point{(t - 0.5) * surface.radius.x * 1.3, std::sin(frame * 0.8) * 16 - 10});
    case Verb::Cut:
      // With `at` given the blade stays in its column; otherwise it crosses from half a radius
      // left to half a radius right. The absolute value keeps it from sinking below the spot.
      return paintTool(drawing, tool,
                       spot + Point{at ? 0 : (t - 0.5) * surface.radius.x, -std::abs(std::cos(frame * 0.45)) * 46},
                       -15);
    case Verb::Lift: {
      // The tool starts 70 pixels right of the spot and 42 above it, slides in to 8 below by 0.4,
      // then rises to 82 above.
      const double approach = 1 - smooth(progress(t, 0, 0.4));
      return paintTool(drawing, tool,
                       spot + Point{70 * approach, 8 - 50 * approach - 90 * smooth(progress(t, 0.4, 1))});
    }
    case Verb::Fry:
    case Verb::Boil:
    case Verb::Show:
    case Verb::None:
      return paintTool(drawing, tool, spot + Point{std::sin(frame * 0.5) * 30, 0});
  }
}

}  // namespace saporia
