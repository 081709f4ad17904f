/*
 * Works out what a vessel holds at a frame by replaying its beats, then paints it. Nothing is
 * remembered between frames, so a clip may jump to any frame and get the same picture. Painting
 * goes from back to front: vessel, food seen through its wall, surface, front, lid, and the work
 * of the beats under way. Heat is a child clip with a cycle of its own, so it can move on while
 * the main clip stands still.
 */
#include "art/station.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/compose.h"
#include "stage/random.h"

namespace saporia {
namespace {

// The phase runs from 1/36 to 1. Bubbles and steam go through whole turns in that time, so 1 looks
// like 0 and the loop has no jump.
constexpr int kHeatCycle = 36;

Cavity cavityOf(const Value& surface, const Drawing& vessel) {
  const Rect numbers = surface ? surface.rect() : Rect{0, 0, 150, 50};
  // The rectangle's x and y are used as the centre and its width and height as the radii, so the
  // default is 300 wide and 100 high around the origin.
  const Ellipse flat{{numbers.x, numbers.y}, {numbers.width, numbers.height}};
  return surface ? Cavity{flat, flat} : Cavity::of(vessel).value_or(Cavity{flat, flat});
}

}  // namespace

Station::Station(const Pantry& pantry, const Value& node)
    : pantry_(pantry), vessel_(pantry.draw(node["vessel"])), cavity_(cavityOf(node["surface"], vessel_)) {
  std::vector<std::string> names{"all", "mixture"};
  for (const Value& entry : node["beats"].items()) {
    const Beat& beat =
        beats_.emplace_back(pantry, entry, beats_.empty() ? 1 : beats_.back().to, static_cast<int>(beats_.size()));
    // Added before the beat's own names are checked, so a beat may name the food that it puts in
    // itself.
    if (beat.food) names.push_back(beat.food->name);
    std::vector<std::string> wanted = beat.names;
    for (const auto& change : beat.becomes) wanted.push_back(change.first);
    for (const std::string& name : wanted) {
      if (std::ranges::count(names, name) == 0) entry.fail("nothing named '" + name + "' has gone in");
    }
  }
}

StationState Station::stateAt(int frame) const {
  StationState state;
  for (const Beat& beat : beats_) {
    // The second test is for a beat that ends where it starts: from 5 to 5, it would otherwise be
    // left out at frame 5.
    if (frame > beat.from || frame >= beat.to) beat.apply(state, cavity_, progress(frame, beat.from, beat.to));
  }
  return state;
}

Drawing Station::paint(int frame) const {
  const StationState state = stateAt(frame);
  const Ellipse surface = cavity_.surface(levelOf(state.portions));
  Drawing drawing = withLayers(vessel_, ~(kFrontLayer | kLidLayer));
  paintDepth(drawing, state.portions);
  paintPortions(drawing, pantry_, state.portions, surface);
  append(drawing, withLayers(vessel_, kFrontLayer));
  // At lid 1 it sits in place; at 0.25 it hangs 52.5 higher at alpha 0.5, and at 0 it is gone.
  append(drawing, withLayers(vessel_, kLidLayer), Matrix::placing({0, -70 * (1 - state.lid)}),
         std::min(1.0, state.lid * 2));
  for (const Beat& beat : beats_) {
    // Both ends are left out: on the first and last frame only the state shows, without the work.
    if (frame > beat.from && frame < beat.to) beat.paintWork(drawing, pantry_, state, cavity_, frame);
  }
  return drawing;
}

// The food below the surface, band upon band, as it is seen through a glass wall.
void Station::paintDepth(Drawing& drawing, const std::vector<Portion>& portions) const {
  constexpr double kShallow = 55;
  // A shallow vessel shows no depth, nor does a cavity whose floor and mouth are the same.
  if (cavity_.floor.centre.y - cavity_.mouth.centre.y < kShallow) return;
  double level = 0;
  for (const Portion& portion : portions) {
    if (portion.volume * portion.share <= 0) continue;
    const Ellipse bottom = cavity_.surface(level);
    // The level is raised here, after `bottom` was taken, so the next band starts where this one
    // ends.
    const Ellipse top = cavity_.surface(level += portion.volume * portion.share);
    Shape band{Shape::Kind::Polygon};
    for (int step = 0; step <= 12; ++step) {
      const double angle = step * std::numbers::pi / 12;
      // With y pointing down, these are the front half of the lower ellipse from right to left;
      // the three points of the upper one then lead back to the right.
      band.points.push_back(bottom.at({std::cos(angle), std::sin(angle)}));
    }
    band.points.insert(band.points.end(), {top.at({-1, 0}), top.at({0, -1}), top.at({1, 0})});
    band.fill = portion.colour;
    drawing.push_back({std::move(band)});
  }
}

Drawing Station::paintHeat(Heat heat, const Ellipse& surface, double phase) const {
  Drawing drawing;
  if (heat == Heat::Off) return drawing;
  // A fixed seed puts each bubble in the same place on every call; only its age moves with the
  // phase.
  Random random(7);
  const int bubbles = heat == Heat::Steam ? 0 : heat == Heat::Boil ? 9 : 12;
  for (int index = 0; index < bubbles; ++index) {
    const double age = std::fmod(phase * 2 + random.unit(), 1);
    // Growth goes in three steps: an age of 0.4 gives ceil(1.2) / 3, or two thirds of the full
    // size.
    const double size = (heat == Heat::Boil ? 1.0 : 0.55) * std::ceil(age * 3) / 3;
    const Point place = surface.at({random.between(-0.75, 0.75), random.between(-0.55, 0.3)});
    drawing.push_back({Sprite{&pantry_.prop("bubble"), kAllLayers, Colour{0xFFF6DC}},
                       Matrix::placing(place - Point{0, age * 8}, 0, size, size), 0.85});
  }
  for (int wisp = -1; wisp <= 1; ++wisp) {
    // The wisps are staggered by 0.37 of a turn, and the sine fades each to nothing at both ends,
    // which hides its jump back down.
    const double age = std::fmod(phase + (wisp + 1) * 0.37, 1);
    drawing.push_back({Sprite{&pantry_.prop("steam")},
                       Matrix::placing(surface.at({wisp * 0.5, 0}) - Point{0, 70 + age * 60}),
                       std::sin(age * std::numbers::pi) * 0.85});
  }
  return drawing;
}

void Station::addHeat(const std::shared_ptr<const Station>& station, Clip& clip) {
  if (std::ranges::none_of(station->beats_, [](const Beat& beat) { return beat.heat.has_value(); })) return;
  Clip& heat = clip.make<Clip>("heat", kHeatCycle);
  heat.input = Input::Ignore;
  heat.play();
  heat.setPainter([station, &clip](int frame) {
    const StationState state = station->stateAt(clip.frame());
    // A lid more than half closed hides the bubbles but lets steam out. This relies on the order
    // of Heat: Off below Steam, and Steam below the bubbling kinds.
    const Heat seen = state.lid > 0.5 ? std::min(state.heat, Heat::Steam) : state.heat;
    return station->paintHeat(seen, station->cavity_.surface(levelOf(state.portions)),
                              static_cast<double>(frame) / kHeatCycle);
  });
}

}  // namespace saporia
