#include "art/contents.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/compose.h"
#include "stage/random.h"

namespace saporia {
namespace {

constexpr double kGoldenAngle = 2.399963;
constexpr int kMostBits = 130;  // of one portion
constexpr Colour kRoasted{0x8A4B16};

// Bits of all portions are painted together from the back to the front, so that stirred ones mingle.
struct LooseBit {
  const Drawing* picture;
  Point at;
  double depth;
  double rotation;
  double alpha;
};

// Browning moves in a few steps, because each shade of a prop is rasterised once.
Colour cooked(const Portion& portion) { return portion.colour.mixed(kRoasted, std::round(portion.browned * 4) / 9); }

void stretch(Drawing& drawing, const Prop& prop, Colour tint, const Rect& box, double alpha) {
  if (box.empty() || alpha <= 0) return;
  drawing.push_back({Sprite{&prop, kAllLayers, tint},
                     Matrix::placing(box.centre(), 0, box.width / prop.box.width, box.height / prop.box.height),
                     alpha});
}

Ellipse areaOf(const Portion& portion, const Ellipse& surface) {
  return {surface.at(portion.spot), surface.radius * portion.reach};
}

// The place of the i-th of `count` things spread evenly over the unit disc, from the middle outwards.
Point spiral(int index, int count, double turn) {
  const double radius = std::sqrt((index + 0.5) / count);
  const double angle = index * kGoldenAngle + turn * 2 * std::numbers::pi * (1.15 - 0.4 * radius);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

void scatterBits(std::vector<LooseBit>& bits, const Portion& portion, const Ellipse& area, double rise) {
  const Rect bit = boundsOf(*portion.picture);
  const double covering = 7.5 * area.radius.x * (area.radius.y + rise / 2) / std::max(60.0, bit.width * bit.height);
  const int count = std::max(3, static_cast<int>(std::min<double>(covering, kMostBits) * portion.density));
  const Ellipse inner{area.centre, {std::max(4.0, area.radius.x - bit.width * 0.45), std::max(2.0, area.radius.y - 5)}};
  const bool isLong = bit.width > 2 * bit.height;
  Random random(portion.seed + 1);
  for (int index = 0; index < std::lround(count * portion.share); ++index) {
    const double jitter = 0.7 / std::sqrt(count);
    Point unit = spiral(index, count, portion.churn + portion.seed * 0.37);
    unit = unit * (1 - jitter / 2) + Point{random.between(-jitter, jitter), random.between(-jitter, jitter)};
    const Point ground = inner.at(unit);
    const double height = rise * portion.share * std::max(0.0, 1 - unit.x * unit.x - unit.y * unit.y);
    bits.push_back({portion.picture.get(), ground - Point{0, height + 3}, ground.y + (portion.reach < 0.9 ? 40 : 0),
                    (random.below(5) - 2) * (isLong ? 14.0 : 30.0), portion.alpha});
  }
}

void paintGrains(Drawing& drawing, const Pantry& pantry, const Portion& portion, const Ellipse& area) {
  const Sprite grain{&pantry.prop("grain"), kAllLayers, portion.colour};
  const int count = static_cast<int>(std::clamp(area.radius.x * 0.45, 14.0, 60.0));
  Random random(portion.seed + 1);
  for (int index = 0; index < std::lround(count * portion.share); ++index) {
    const Point unit = spiral(index * 61 % count, count, portion.churn + random.unit());
    drawing.push_back({grain, Matrix::placing(area.at(unit * 0.85) - Point{0, 8}), portion.alpha});
  }
}

// `rise` is how far it stands above the back edge of its area.
// A food whose colour is see-through, such as oil, lets the vessel show through its pool.
void paintMound(Drawing& drawing, const Prop& prop, const Portion& portion, const Ellipse& area, double rise) {
  const double size = std::sqrt(portion.share);
  const Point radius = area.radius * size;
  stretch(drawing, prop, cooked(portion),
          {area.centre.x - radius.x, area.centre.y - radius.y - rise * size, 2 * radius.x, 2 * radius.y + rise * size},
          portion.alpha * portion.colour.alpha);
}

// The mark that tells a liquid or a paste from others of its colour, such as a whisked egg's foam, lying across the
// middle of its surface and growing with it as it goes in.
void markSurface(Drawing& drawing, const Portion& portion, const Ellipse& area, double rise) {
  constexpr double kWidth = 1.5;  // of the surface's radius
  if (!portion.picture) return;
  const Rect box = boundsOf(*portion.picture);
  const double size = std::sqrt(portion.share);
  const double scale = area.radius.x * size * kWidth / box.width;
  const Point at = area.centre - Point{0, rise * size * 0.55};
  append(drawing, *portion.picture, Matrix::placing(at, 0, scale, scale) * Matrix::placing(box.centre() * -1),
         portion.alpha);
}

void flush(Drawing& drawing, std::vector<LooseBit>& bits) {
  std::ranges::stable_sort(bits, {}, &LooseBit::depth);
  for (const LooseBit& bit : bits) append(drawing, *bit.picture, Matrix::placing(bit.at, bit.rotation), bit.alpha);
  bits.clear();
}

std::vector<Portion> mixtureOf(const Pantry& pantry, const std::vector<const Ingredient*>& ingredients) {
  std::vector<Portion> portions;
  for (const Ingredient* ingredient : ingredients) {
    Portion portion = portionOf(pantry, *ingredient, static_cast<int>(portions.size()));
    if (!portions.empty()) {  // the first is the body of the mixture, and the others lie in it
      portion.density = 0.2;
      portion.dusting = portion.texture == Texture::Powder;
      if (portion.texture == Texture::Liquid || portion.texture == Texture::Paste) portion.reach = 0.5;
    }
    portions.push_back(std::move(portion));
  }
  return portions;
}

// A few bits of the first chopped ingredient, large on top of the heap, so that a bowl shows what it holds. Grains
// are told by their heap, and would look like something else if they were large.
void showPieces(Drawing& drawing, const std::vector<Portion>& portions, const Ellipse& surface) {
  constexpr double kPieceSize = 0.75;  // the longer side, of the surface's radius: big enough to show the cut
  constexpr double kOnItsOwn = 40;     // pixels: as large as a bit is drawn alone, so they stay the size they were cut
  constexpr double kGrainArea = 350;   // square pixels
  constexpr struct {
    Point unit;
    double rotation;
  } kPieces[] = {{{0.05, -0.45}, 8}, {{-0.42, 0.05}, -16}, {{0.4, 0.12}, 22}};
  const auto bits = std::ranges::find(portions, Texture::Bits, &Portion::texture);
  if (bits == portions.end() || bits->share <= 0) return;
  const Rect box = boundsOf(*bits->picture);
  if (box.width * box.height < kGrainArea) return;
  const double longer = std::max(box.width, box.height);
  const double scale = std::max(1.0, std::min(surface.radius.x * kPieceSize, kOnItsOwn) / longer);
  const double rise = std::min(26.0, surface.radius.x * 0.32);
  const bool isLong = box.width > 2 * box.height;
  for (const auto& piece : kPieces) {
    const double height = rise * std::max(0.0, 1 - piece.unit.x * piece.unit.x - piece.unit.y * piece.unit.y);
    const Point at = surface.at(piece.unit * 0.8) - Point{0, height + 3};
    append(drawing, *bits->picture,
           Matrix::placing(at, piece.rotation * (isLong ? 0.5 : 1), scale, scale) * Matrix::placing(box.centre() * -1),
           bits->alpha);
  }
}

}  // namespace

std::optional<Cavity> Cavity::of(const Drawing& vessel) {
  const std::vector<double> mouth = anchorOf(vessel, "mouth");
  if (mouth.size() != 4) return std::nullopt;
  std::vector<double> floor = anchorOf(vessel, "floor");
  if (floor.size() != 4) floor = mouth;
  return Cavity{{{floor[0], floor[1]}, {floor[2], floor[3]}}, {{mouth[0], mouth[1]}, {mouth[2], mouth[3]}}};
}

Ellipse Cavity::surface(double level) const {
  level = std::clamp(level, 0.0, 1.0);
  return {lerp(floor.centre, mouth.centre, level), lerp(floor.radius, mouth.radius, level)};
}

Portion portionOf(const Pantry& pantry, const Ingredient& ingredient, int seed) {
  Portion portion{ingredient.name, ingredient.texture, ingredient.colour};
  portion.seed = seed;
  portion.bedded = ingredient.forms["bed"].flag(true);
  if ((portion.texture == Texture::Liquid || portion.texture == Texture::Paste) && ingredient.forms["surface"]) {
    portion.picture = std::make_shared<const Drawing>(pantry.draw(ingredient, "surface", kAllLayers & ~kShadowLayer));
  } else if (portion.texture == Texture::Bits || portion.texture == Texture::Piece) {
    Drawing picture =
        pantry.draw(ingredient, portion.texture == Texture::Bits ? "bit" : "piece", kAllLayers & ~kShadowLayer);
    if (picture.empty()) ingredient.forms.fail("this texture needs a picture of a bit or a piece");
    portion.picture = std::make_shared<const Drawing>(std::move(picture));
  }
  return portion;
}

double levelOf(const std::vector<Portion>& portions) {
  double level = 0;
  for (const Portion& portion : portions) level += portion.volume * portion.share;
  return level;
}

void paintPortions(Drawing& drawing, const Pantry& pantry, const std::vector<Portion>& portions,
                   const Ellipse& surface) {
  std::vector<LooseBit> bits;
  for (const Portion& portion : portions) {
    if (portion.share <= 0 || portion.alpha <= 0) continue;
    const Ellipse area = areaOf(portion, surface);
    const double rise = std::min(26.0, area.radius.x * 0.32);
    const bool strewn = portion.texture == Texture::Bits && portion.density < 0.7;
    if (!strewn) flush(drawing, bits);
    if (portion.dusting) {
      paintGrains(drawing, pantry, portion, area);
    } else if (portion.texture == Texture::Bits) {
      // A bed in the food's own colour closes the gaps between the bits of a full heap.
      Portion bed = portion;
      bed.colour = portion.colour.mixed(portion.colour.outline(), 0.2);
      if (!strewn && portion.bedded) {
        paintMound(drawing, pantry.prop("pool"), bed, {area.centre, area.radius * 0.93}, rise * 0.3);
      }
      scatterBits(bits, portion, area, strewn ? rise * 0.6 : rise);
    } else if (portion.texture == Texture::Liquid) {
      paintMound(drawing, pantry.prop(portion.reach < 0.9 ? "puddle" : "pool"), portion, area, 0);
      markSurface(drawing, portion, area, 0);
    } else if (portion.texture == Texture::Piece) {
      append(drawing, portion.share < 1 ? leftPart(*portion.picture, portion.share) : *portion.picture,
             Matrix::placing(area.centre - Point{0, portion.raised}), portion.alpha);
    } else {
      // Less than a spoonful of a powder, such as a pinch of salt, lies low. A container's heap has no volume and
      // stands full.
      constexpr double kSpoonful = 0.08;
      const bool paste = portion.texture == Texture::Paste;
      const double heaped = !paste && portion.volume > 0 ? std::clamp(portion.volume / kSpoonful, 0.3, 1.0) : 1;
      paintMound(drawing, pantry.prop(paste ? "paste-mound" : "powder-heap"), portion, area, rise * heaped);
      if (paste) markSurface(drawing, portion, area, rise);
    }
  }
  flush(drawing, bits);
}

Drawing filled(const Pantry& pantry, const Drawing& vessel, const std::vector<const Ingredient*>& ingredients,
               double level, Layers layers) {
  if ((layers & kContentsLayer) == 0) return vessel;
  constexpr Layers kOverFood = kFrontLayer | kLidLayer;
  Drawing drawing = withLayers(vessel, ~kOverFood);
  const std::vector<Portion> portions = mixtureOf(pantry, ingredients);
  const Ellipse surface = Cavity::of(vessel).value().surface(level);
  paintPortions(drawing, pantry, portions, surface);
  showPieces(drawing, portions, surface);
  append(drawing, withLayers(vessel, kOverFood));
  return drawing;
}

Drawing lowered(const Drawing& container, double level, bool* took) {
  constexpr Layers kBehind = kShadowLayer | kBackLayer | kBodyLayer, kInFront = kFrontLayer | kLidLayer | kSourceLayer;
  Drawing drawing;
  for (const Mark& mark : container) {
    const auto* sprite = std::get_if<Sprite>(&mark.what);
    const std::vector<double>* liquid = nullptr;
    if (sprite && sprite->prop) {
      const auto anchor = sprite->prop->anchors.find("liquid");
      if (anchor != sprite->prop->anchors.end() && anchor->second.size() == 2) liquid = &anchor->second;
    }
    if (liquid && took) *took = true;
    if (!liquid || (sprite->layers & kContentsLayer) == 0) {
      drawing.push_back(mark);
      continue;
    }
    const double top = (*liquid)[0], bottom = (*liquid)[1];
    const double surface = bottom - std::clamp(level, 0.0, 1.0) * (bottom - top);
    const Rect& box = sprite->prop->box;
    const Rect below{box.x, surface, box.width, box.bottom() - surface};
    for (const Layers layers : {kBehind, kContentsLayer, kInFront}) {
      Mark part = mark;
      auto& partSprite = std::get<Sprite>(part.what);
      partSprite.layers &= layers;
      if ((partSprite.layers & partSprite.prop->layers) == 0) continue;
      if (layers == kContentsLayer) part.crop = mark.crop ? mark.crop->intersected(below) : below;
      drawing.push_back(std::move(part));
    }
  }
  return drawing;
}

Drawing heap(const Pantry& pantry, const std::vector<const Ingredient*>& ingredients, Point area) {
  Drawing drawing;
  paintPortions(drawing, pantry, mixtureOf(pantry, ingredients), {{}, area * 0.5});
  return drawing;
}

}  // namespace saporia
