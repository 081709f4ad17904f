/*
 * Erases a scalloped hole from a raster and dresses its edge. Overlapping circles are laid around
 * the hole, their outer arcs are joined into one closed outline, and that one path serves first to
 * erase and then to stroke the rim. Crumbs take their colours from the raster before it is cut and
 * are painted last, over the edge. Teeth and crumbs draw from one random sequence, so changing the
 * number or order of draws changes the look of every bite.
 */
#include "render/bite.h"

#include <cmath>
#include <numbers>

#include "stage/random.h"

namespace saporia {
namespace {

constexpr double kOverlap = 1.3;  // of neighbouring teeth, which makes the notches between them shallow
constexpr double kRimWidth = 0.17;
constexpr Colour kRimShade{0x4A2410, 0.5};

struct Tooth {
  Point centre;
  double radius;
};

// Teeth all round, each a circle touching the hole's radius from inside.
std::vector<Tooth> teethOf(const Hole& hole, Random& random) {
  const int count = 7 + random.below(3);
  const double step = 2 * std::numbers::pi / count;
  const double turn = random.unit() * step;
  // A tooth's radius r is to be `spread` times the reach R - r of its centre, which gives r = R *
  // spread / (1 + spread). With 8 teeth and R = 30, spread is about 0.50, r about 10 and the reach
  // about 20. Neighbouring centres then lie some 15.3 apart, less than two radii, so the teeth
  // overlap.
  const double spread = kOverlap * std::sin(step / 2);
  std::vector<Tooth> teeth;
  for (int index = 0; index < count; ++index) {
    const double radius = hole.radius * spread / (1 + spread) * random.between(0.92, 1.08);
    const double angle = turn + step * (index + random.between(-0.08, 0.08));
    const double reach = hole.radius - radius;
    teeth.push_back({hole.centre + Point{reach * std::cos(angle), reach * std::sin(angle)}, radius});
  }
  return teeth;
}

// Where the edges of two neighbouring teeth meet, away from the middle.
Point notchBetween(const Tooth& one, const Tooth& other, Point middle) {
  const Point apart = other.centre - one.centre;
  const double distance = std::hypot(apart.x, apart.y);
  // This is how far from the first centre the line through both crossings lies. Two radii of 10 at
  // a distance of 16 give 8 along and 6 across. Circles that do not quite meet would give a
  // negative root, so `across` is held at zero.
  const double along = (distance * distance + one.radius * one.radius - other.radius * other.radius) / (2 * distance);
  const double across = std::sqrt(std::max(0.0, one.radius * one.radius - along * along));
  const Point unit = apart * (1 / distance);
  const Point base = one.centre + unit * along;
  const Point first = base + Point{-unit.y, unit.x} * across;
  const Point second = base - Point{-unit.y, unit.x} * across;
  const auto from = [middle](Point point) { return std::hypot(point.x - middle.x, point.y - middle.y); };
  return from(first) > from(second) ? first : second;
}

void addOutline(cairo_t* canvas, const std::vector<Tooth>& teeth, Point middle) {
  const std::size_t count = teeth.size();
  cairo_new_sub_path(canvas);
  for (std::size_t index = 0; index < count; ++index) {
    const Tooth& tooth = teeth[index];
    const Point start = notchBetween(teeth[(index + count - 1) % count], tooth, middle);
    const Point end = notchBetween(tooth, teeth[(index + 1) % count], middle);
    // Each arc runs from the notch before its tooth to the notch after it, by growing angles,
    // which is the way round the outside. An end of -2.5 after a start of 2.5 therefore becomes
    // about 3.78.
    const double from = std::atan2(start.y - tooth.centre.y, start.x - tooth.centre.x);
    double to = std::atan2(end.y - tooth.centre.y, end.x - tooth.centre.x);
    while (to < from) to += 2 * std::numbers::pi;
    cairo_arc(canvas, tooth.centre.x, tooth.centre.y, tooth.radius, from, to);
  }
  cairo_close_path(canvas);
}

// The food's colour at a point, if there is food there.
std::optional<Colour> foodAt(const Raster& raster, const Matrix& toRaster, Point point) {
  const Point pixel = toRaster.apply(point);
  // Rounding down matters left of and above the box: a cast alone would turn -0.4 into 0 and count
  // it as inside.
  const int x = static_cast<int>(std::floor(pixel.x)) - raster.box().x;
  const int y = static_cast<int>(std::floor(pixel.y)) - raster.box().y;
  if (x < 0 || y < 0 || x >= raster.box().width || y >= raster.box().height) return std::nullopt;
  const std::uint32_t argb = raster.pixels()[static_cast<std::size_t>(y) * raster.box().width + x];
  const std::uint32_t alpha = argb >> 24;
  if (alpha < 230) return std::nullopt;
  // The pixels are premultiplied, so the food's own colour is got back by dividing by alpha: 120
  // at alpha 240 becomes 127.
  const auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (argb >> shift & 0xFF) * 255 / alpha); };
  return Colour{channel(16) << 16 | channel(8) << 8 | channel(0)};
}

struct Crumb {
  Point centre;
  Point radius;
  double angle;
  Colour colour;
};

// Crumbs lie across the edge, each of the food just beyond it.
std::vector<Crumb> crumbsOf(const Raster& raster, const Matrix& toRaster, const Hole& hole, Random& random) {
  std::vector<Crumb> crumbs;
  const int count = 3 + random.below(2);
  for (int index = 0; index < count; ++index) {
    const double angle = random.unit() * 2 * std::numbers::pi;
    const Point way{std::cos(angle), std::sin(angle)};
    const double size = hole.radius * random.between(0.08, 0.13);
    const Crumb crumb{hole.centre + way * (hole.radius * random.between(0.84, 0.98)),
                      {size, size * random.between(0.6, 0.85)},
                      random.unit() * std::numbers::pi};
    // The rim reaches at most about 1.085 radii out, so 1.18 lies on food beyond it. The random
    // numbers are drawn before this test, so a crumb left out for want of food does not shift
    // those after it.
    if (const auto food = foodAt(raster, toRaster, hole.centre + way * (hole.radius * 1.18))) {
      crumbs.push_back({crumb.centre, crumb.radius, crumb.angle, *food});
    }
  }
  return crumbs;
}

void paintCrumb(cairo_t* canvas, const Crumb& crumb) {
  cairo_save(canvas);
  cairo_translate(canvas, crumb.centre.x, crumb.centre.y);
  cairo_rotate(canvas, crumb.angle);
  cairo_scale(canvas, crumb.radius.x, crumb.radius.y);
  cairo_new_path(canvas);
  cairo_arc(canvas, 0, 0, 1, 0, 2 * std::numbers::pi);
  // The path outlives the restore, so the ellipse stays while the scaling goes, and the stroke
  // below is equally wide all round.
  cairo_restore(canvas);
  setColour(canvas, crumb.colour.mixed(kRimShade, 0.15));
  cairo_fill_preserve(canvas);
  setColour(canvas, crumb.colour.outline());
  cairo_set_line_width(canvas, std::max(0.8, crumb.radius.x * 0.3));
  cairo_stroke(canvas);
}

}  // namespace

void cutBite(Raster& raster, const Matrix& toRaster, const Hole& hole) {
  if (hole.radius <= 0) return;
  // A look of 0 still gives a seed of 1.
  Random random(hole.look * 0x9E3779B97F4A7C15ULL + 1);
  const std::vector<Tooth> teeth = teethOf(hole, random);
  const std::vector<Crumb> crumbs = crumbsOf(raster, toRaster, hole, random);

  const Canvas canvas = raster.canvas();
  transform(canvas.get(), toRaster);
  cairo_new_path(canvas.get());
  addOutline(canvas.get(), teeth, hole.centre);
  cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DEST_OUT);
  cairo_fill_preserve(canvas.get());
  // Only what is left of the food darkens, so the rim is drawn on the food and never beside it.
  cairo_set_operator(canvas.get(), CAIRO_OPERATOR_ATOP);
  setColour(canvas.get(), kRimShade);
  // Half of the line falls into the hole, where nothing is left to darken. At a radius of 30 it is
  // 5.1 wide and about 2.5 of it shows.
  cairo_set_line_width(canvas.get(), hole.radius * kRimWidth);
  cairo_stroke(canvas.get());
  cairo_set_operator(canvas.get(), CAIRO_OPERATOR_OVER);
  for (const Crumb& crumb : crumbs) paintCrumb(canvas.get(), crumb);
}

}  // namespace saporia
