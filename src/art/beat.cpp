// What each beat does to the food in a station.
#include "art/beat.h"

#include <algorithm>
#include <cmath>

#include "art/compose.h"

namespace saporia {
namespace {

using Verb = Beat::Verb;

constexpr double kStrewn = 0.69;    // the greatest density at which the bits of several portions mingle
constexpr double kCovering = 0.25;  // the volume of a layer that, poured first, covers the whole surface
constexpr Point kFreeSpots[] = {{-0.42, -0.08}, {0.42, -0.04}, {0, 0.3}, {0, -0.32}, {-0.3, 0.26}, {0.3, 0.26}, {0, 0}};

// The name "all" in the list matches whatever the portion is called.
bool named(const Portion& portion, const std::vector<std::string>& names) {
  return std::ranges::count(names, portion.name) + std::ranges::count(names, "all") > 0;
}

// Bits that a liquid has covered float up on it.
void floatUp(std::vector<Portion>& portions, double t) {
  // Leaves out the last portion, which is the liquid just added. A copy is needed because the loop
  // below appends to `portions`.
  const std::vector<Portion> sunk(portions.begin(), portions.end() - 1);
  const auto isBits = [](const Portion& portion) { return portion.texture == Texture::Bits; };
  // The bits share one density: three portions of them get at most 0.15 each.
  const double each = 0.45 / std::max<double>(1, std::ranges::count_if(sunk, isBits));
  for (Portion portion : sunk) {
    if (isBits(portion)) {
      portion.density = std::min(portion.density, each);
      portion.reach = 0.92;
      portion.spot = {};
    } else if (portion.texture != Texture::Piece) {
      continue;
    }
    // The originals stay below, so the copies on top carry no volume and fade in with `t`.
    portion.volume = 0;
    portion.alpha *= t;
    portions.push_back(std::move(portion));
  }
}

void add(const Beat& beat, StationState& state, const Cavity& cavity, double t) {
  // The beat must have a food here; `show` relies on the same.
  Portion portion = *beat.food;
  const Ellipse surface = cavity.surface(levelOf(state.portions));
  const bool piece = portion.texture == Texture::Piece;
  const bool first = state.portions.empty();
  const bool covers = portion.volume >= (first ? kCovering : 0.3);
  const bool overAll = beat.verb == Verb::Sprinkle || beat.verb == Verb::Spread;
  // A reach given by the beat wins. Otherwise a volume of 0.2 poured first gets 0.72 and poured
  // later 0.42, sprinkled it gets 0.8, and a volume of 0.3 covers the surface with 1.
  portion.reach = beat.reach.value_or(covers ? 1 : overAll ? 0.8 : first ? 0.72 : 0.42);
  if (beat.at) {
    portion.spot = surface.unitOf(*beat.at);
  } else if (portion.reach < 0.6 && !first && beat.verb != Verb::Stack) {
    // Small heaps take the free spots in turn and start over after the seventh, so that they do
    // not pile up in one place. `mix` sets the count back.
    portion.spot = kFreeSpots[state.heapsLying++ % std::size(kFreeSpots)];
  }
  state.worked = surface.at(portion.spot);

  if (piece && beat.verb != Verb::Spread) {
    const double fall = beat.verb == Verb::Crack ? progress(t, 0.45, 0.8) : progress(t, 0, 0.85);
    // The square makes the piece speed up as it falls: with `fall` at 0.5 it is still raised by (1
    // - 0.25) * 110 = 82.5.
    portion.raised = (1 - fall * fall) * 110;
    portion.alpha = beat.verb == Verb::Crack ? std::min(1.0, fall * 4) : 1;
  } else {
    portion.share = beat.verb == Verb::Spread ? t : progress(t, 0.15, 0.9);
  }
  // Worked out before the portion is moved into the state, after which its fields can no longer be
  // relied on.
  const bool floods = portion.texture == Texture::Liquid && portion.reach >= 1 && !portion.dusting;
  state.portions.push_back(std::move(portion));
  if (floods) floatUp(state.portions, progress(t, 0.4, 1));
}

// What the portions turn into when nothing else is said: a liquid or paste of their blended colour.
Portion blendOf(const std::vector<Portion>& portions, double& softShare) {
  Portion blend{"mixture", Texture::Liquid};
  double soft = 0, thick = 0, all = 0;
  for (const Portion& portion : portions) {
    const double weight = (portion.volume + 0.02) * portion.share * (portion.texture == Texture::Bits ? 0.7 : 1);
    if (weight <= 0) continue;
    all += weight;
    // A running weighted mean: of three equal portions the first counts fully, the second is mixed
    // in at 1/2 and the third at 1/3.
    blend.colour = blend.colour.mixed(portion.colour, weight / all);
    if (portion.texture != Texture::Bits) soft += weight;
    if (portion.texture == Texture::Paste || portion.texture == Texture::Powder) thick += weight;
  }
  softShare = all > 0 ? soft / all : 0;
  // With a soft weight of 1, more than 0.45 of it must be paste or powder to make a paste. A
  // mixture that is mostly bits stays a liquid.
  if (softShare > 0.5 && thick > soft * 0.45) blend.texture = Texture::Paste;
  return blend;
}

// Fades the blend in while the old portions spread out and melt away. Portions named by the beat
// survive, and so do bits if the beat names no food of its own. They end up on top of the blend.
void mix(const Beat& beat, StationState& state, double t) {
  double softShare = 0;
  const Portion natural = blendOf(state.portions, softShare);
  Portion blend = beat.food.value_or(natural);
  const auto survives = [&beat](const Portion& portion) {
    return named(portion, beat.names) || (!beat.food && portion.texture == Texture::Bits);
  };
  // Whole turns, by integer division: a beat 50 long gives 2, and a short one still gives 1.
  const double turns = std::max(1, (beat.to - beat.from) / 18);
  const double spread = smooth(progress(t, 0, 0.7));
  const double blended = progress(t, 0.15, 0.9);
  // The survivors share this density, and `kStrewn` caps it below: of 1.35 a single one gets 0.69,
  // and two get 0.675 each.
  const double density = (beat.food || softShare > 0.5 ? 0.42 : 1.35) /
                         std::max<double>(1, std::ranges::count_if(state.portions, survives));

  blend.volume = levelOf(state.portions);
  blend.reach = beat.reach.value_or(1);
  blend.churn = turns * t;
  blend.alpha = blended;
  std::vector<Portion> melting, whole;
  for (Portion portion : state.portions) {
    // A layer is stirred out over the whole surface; a splash spreads only as far as there is of it.
    const double room = portion.texture == Texture::Bits ? 1 : std::min(1.0, std::sqrt(portion.volume / kCovering));
    // The blend already holds the whole level. This must follow `room`, which is worked out from
    // the volume.
    portion.volume = 0;
    portion.churn += turns * t;
    if (portion.texture != Texture::Piece) {
      portion.spot = portion.spot * (1 - spread);
      portion.reach = std::lerp(portion.reach, std::max(portion.reach, blend.reach * 0.97 * room), spread);
    }
    if (survives(portion)) {
      portion.density = std::lerp(portion.density, std::min(kStrewn, density), spread);
      whole.push_back(std::move(portion));
    } else if (t < 1) {
      portion.alpha *= 1 - progress(t, 0.7, 1);
      melting.push_back(std::move(portion));
    }
  }
  state.portions = std::move(melting);
  state.portions.push_back(std::move(blend));
  state.portions.insert(state.portions.end(), whole.begin(), whole.end());
  state.heapsLying = 0;
}

void lift(const Beat& beat, StationState& state, const Ellipse& surface, double t) {
  const double taken = smooth(progress(t, 0.4, 1));
  state.worked = beat.at.value_or(surface.centre);
  for (Portion& portion : state.portions) {
    if (!named(portion, beat.names)) continue;
    if (portion.texture == Texture::Piece && beat.leaves == 0) {
      state.worked = beat.at.value_or(surface.at(portion.spot));
      portion.raised += 90 * taken;
    } else {
      // `leaves` is the share that remains: with 0.25, halfway through the taking, the portion is
      // down to 0.625 of its share.
      portion.share *= std::lerp(1, beat.leaves, taken);
    }
  }
  if (t < 1 || beat.leaves > 0) return;
  std::erase_if(state.portions, [&beat](const Portion& portion) { return named(portion, beat.names); });
}

// Fades `result` in over the portions of that name, each in its place. It keeps their name.
void transform(StationState& state, const std::string& name, const Portion& result, double t) {
  std::vector<Portion> next;
  for (Portion& old : state.portions) {
    if (!named(old, {name})) {
      next.push_back(std::move(old));
      continue;
    }
    Portion changed = old;
    changed.texture = result.texture;
    changed.colour = result.colour;
    changed.picture = result.picture;
    changed.bedded = result.bedded;
    changed.alpha *= progress(t, 0, 0.75);
    // The copy above has taken over the volume. The old look starts to fade at 0.6, before the new
    // one is complete at 0.75, so the food does not vanish in between.
    old.volume = 0;
    old.alpha *= 1 - progress(t, 0.6, 1);
    if (t < 1) next.push_back(std::move(old));
    next.push_back(std::move(changed));
  }
  state.portions = std::move(next);
}

void show(const Beat& beat, StationState& state, const Cavity& cavity, double t) {
  for (Portion& portion : state.portions) portion.alpha *= 1 - progress(t, 0.5, 1);
  Portion picture = *beat.food;
  const double level = levelOf(state.portions);
  picture.spot = cavity.surface(level).unitOf(beat.at.value_or(cavity.surface(level).centre));
  picture.alpha = progress(t, 0, 0.6);
  if (t >= 1) {
    // The picture takes over the level as the portions that held it are cleared, so the surface
    // stays where it was.
    picture.volume = level;
    state.portions.clear();
  }
  state.portions.push_back(std::move(picture));
}

}  // namespace

// Expects the state as it was before the beat, with `t` running from 0 to 1. `add` appends a
// portion and the fades multiply what is there, so applying a beat twice to one state would add up
// its effects.
void Beat::apply(StationState& state, const Cavity& cavity, double t) const {
  const Ellipse surface = cavity.surface(levelOf(state.portions));
  state.worked = at.value_or(surface.centre);
  if (heat) state.heat = *heat;
  if (lid) state.lid = std::lerp(state.lid, *lid ? 1 : 0, smooth(t));
  switch (verb) {
    case Verb::Pour:
    case Verb::Sprinkle:
    case Verb::Drop:
    case Verb::Stack:
    case Verb::Crack:
    case Verb::Spread:
      add(*this, state, cavity, t);
      break;
    case Verb::Mix:
      mix(*this, state, t);
      break;
    case Verb::Lift:
      lift(*this, state, surface, t);
      break;
    case Verb::Show:
      show(*this, state, cavity, t);
      break;
    case Verb::Fry:
    case Verb::Boil:
      for (Portion& portion : state.portions) portion.browned = std::min(1.0, portion.browned + brown * t);
      break;
    case Verb::Cut:
    case Verb::None:
      break;
  }
  // Runs after the verb, so that food which this beat has just added can change as well.
  for (const auto& [name, result] : becomes) transform(state, name, result, t);
}

}  // namespace saporia
