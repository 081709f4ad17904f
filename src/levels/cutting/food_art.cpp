/*
 * Works out the picture of a food from a frame number, which may be fractional, and keeps nothing
 * between calls. The constructor settles what stays the same: how the food comes apart, into how
 * many pieces, with what tool, and where its bits lie. `paint` turns the frame into the share done
 * of each kind of work, then layers peelings, food, bits, sprinkling and mallet in that order.
 * `guide` measures its dashed line with the same `cutPlace` and `sweep` as the painting, so a
 * change to either moves both.
 */
#include "levels/cutting/food_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/compose.h"
#include "stage/random.h"

namespace saporia::cutting {
namespace {

constexpr int kFramesPerTear = 2;
constexpr int kPeelStrips = 4;
constexpr double kBitSize = 44;
constexpr Point kPlateCentre{20, 0};

// 0 at whole numbers and 1 halfway between them.
double hop(double t) { return std::abs(std::sin(t * std::numbers::pi)); }

// The order of `kinds` is the order of preference: a food with both Halve and Tear is halved.
Work firstOf(const Food& food, std::initializer_list<Work> kinds, Work otherwise) {
  const auto* kind = std::ranges::find_if(kinds, [&](Work one) { return food.work.contains(one); });
  return kind == kinds.end() ? otherwise : *kind;
}

Drawing bitOf(const Pantry& pantry, const Ingredient& ingredient) {
  return fitted(pantry.draw(ingredient, ingredient.forms["bit"] ? "bit" : "whole"), kBitSize, kBitSize);
}

// What one cut takes off: a slice, a few sticks side by side, or from a herb a pinch of bits.
Drawing pieceOf(const Pantry& pantry, const Food& food, const Drawing& bit) {
  const Drawing slice = food.piece ? pantry.draw(food.piece) : pantry.draw(*food.ingredient, "slice");
  const Rect box = boundsOf(slice);
  Drawing piece;
  if (slice.empty()) {
    // `k * 17 % 5` runs 0, 2, 4, 1, 3, 0, 2, so the bits stand at x -30, 0, 30, -15, 15, -30, 0
    // while y goes from -36 to 36.
    for (int k = 0; k < 7; ++k) {
      append(piece, bit, Matrix::placing({k * 17 % 5 * 15.0 - 30, k * 12.0 - 36}, k % 2 * 180));
    }
  } else if (box.width > 3 * box.height) {
    // `k * k` pushes both outer sticks 14 to the right of the middle one; they lie at -15, -8 and
    // -1 degrees.
    for (int k = -1; k <= 1; ++k)
      append(piece, fitted(slice, 130, 50), Matrix::placing({k * k * 14.0, k * 27.0}, k * 7 - 8));
  } else {
    piece = fitted(slice, std::min(box.width * 1.7, 170.0), 140);
  }
  return piece;
}

// The food's own tool wins, then the first row that fits: a food both peeled and served gets the
// peeler. Plain slicing fits no row and gives an empty drawing.
Drawing toolOf(const Pantry& pantry, const Food& food) {
  constexpr Layers kInTheAir = kAllLayers & ~kShadowLayer;
  if (food.tool) return pantry.draw(food.tool, kInTheAir);
  const std::pair<Work, const char*> usual[] = {{Work::Peel, "peeler"},
                                                {Work::Pound, "meat-mallet"},
                                                {Work::Sprinkle, "salt.container"},
                                                {Work::Tear, "cook-hand"},
                                                {Work::Serve, "plate"}};
  for (const auto& [kind, name] : usual) {
    if (food.work.contains(kind)) return pantry.draw(name, kInTheAir);
  }
  return {};
}

Drawing dashedLine(Point from, Point to) {
  const int dashes = std::max(3, static_cast<int>(distance(from, to) / 32));
  Drawing line;
  for (const auto& [colour, width] : {std::pair{Colour{0x6B3A12}, 11.0}, {kWhite, 6.0}}) {
    for (int dash = 0; dash < dashes; ++dash) {
      // Dividing by `dashes - 0.5` ends the last dash exactly on `to`: the tenth of 10 runs from 9
      // / 9.5 to 9.5 / 9.5.
      const std::vector ends{lerp(from, to, dash / (dashes - 0.5)), lerp(from, to, (dash + 0.5) / (dashes - 0.5))};
      line.push_back({Shape{.kind = Shape::Kind::Line, .points = ends, .stroke = colour, .strokeWidth = width}});
    }
  }
  return line;
}

}  // namespace

FoodArt::FoodArt(const Pantry& pantry, const Food& food)
    : food_(food),
      whole_(pantry, *food.ingredient),
      parting_(firstOf(food, {Work::Halve, Work::Tear}, Work::Slice)),
      dicing_(firstOf(food, {Work::Pound}, Work::Dice)),
      pieceCount_(std::max(1, food.stretch(parting_).length() / (parting_ == Work::Tear ? kFramesPerTear : 1))),
      bit_(bitOf(pantry, *food.ingredient)),
      piece_(pieceOf(pantry, food, bit_)),
      tool_(toolOf(pantry, food)),
      curl_(pantry.draw("peel-curl")) {
  // `inPieces` reads the members above, so it can run only once they are set. At the end of this
  // stretch the last piece has come off, which gives the full width to dice.
  pieces_ = boundsOf(inPieces(food.stretch(parting_).to));

  // Evenly along the pieces, so that every cut of a sweep turns some up.
  Random random(1);
  const int count = static_cast<int>(pieces_.width / 5);
  for (int k = 0; k < count; ++k) {
    const double along = (k + 0.5) / count;
    // The root of the sine keeps the heap thick and tapers it only near its ends: a quarter of the
    // way along, a bit lies up to about 61 from the middle line. The fixed seed gives the same
    // heap every time.
    const double depth = 72 * std::sqrt(hop(along)) * random.between(-1, 1);
    bits_.push_back({{std::lerp(pieces_.x + 25, pieces_.right() - 25, along), depth}, random.below(6) * 60.0});
  }
  // Bits lower on the board are painted later, over those behind them.
  std::ranges::sort(bits_, {}, [](const Bit& bit) { return bit.at.y; });
}

// An empty stretch counts as not begun, whatever the frame, so work that takes no frames leaves no
// trace in the picture.
double FoodArt::share(Work kind, double frame) const {
  const Stretch stretch = food_.stretch(kind);
  return stretch.length() > 0 ? progress(frame, stretch.from, stretch.to) : 0;
}

bool FoodArt::underWay(Work kind, double frame) const {
  return frame >= food_.stretch(kind).from && frame < food_.stretch(kind).to;
}

// Cut 0 is the right end and cut `pieceCount_` leaves the stump. With 4 pieces from a food
// reaching from -50 to 50, the stump is a fifth, 20, and the cuts fall at 30, 10, -10 and -30.
// From 6 pieces on, the stump stays at 0.15 and the slices get thinner than it.
double FoodArt::cutPlace(double cut) const {
  // Of a food that is served, or cut up into a heap, only a trimming is left over.
  const bool usedUp = food_.work.contains(Work::Serve) || food_.piece["heap"];
  const double left = usedUp ? 0.07 : std::max(0.15, 1.0 / (pieceCount_ + 1));
  const double stump = (whole_.right() - whole_.left()) * left;
  return std::lerp(whole_.right(), whole_.left() + stump, cut / pieceCount_);
}

// The first piece lies furthest right. Three torn pieces would need 20 + 2 * 135 = 290, are held
// to 280, and lie at 280, 150 and 20. More than five share two staggered rows; a single piece
// needs the divisor of at least 1.
Point FoodArt::slot(int piece) const {
  const double last = parting_ == Work::Tear ? 20 : cutPlace(pieceCount_) + 140;
  const double first = std::min(280.0, last + (pieceCount_ - 1) * 135);
  const double row = pieceCount_ > 5 ? (piece % 2 == 0 ? -42 : 38) : 10;
  return {std::lerp(first, last, piece / std::max(1.0, pieceCount_ - 1.0)), row};
}

// The ends jump past the margin of 25 in which no bit lies, so that a sweep not begun takes in no
// bits and a finished one takes in all of them.
double FoodArt::sweep(double share) const {
  if (share <= 0 || share >= 1) return share <= 0 ? pieces_.right() : pieces_.x;
  return std::lerp(pieces_.right() - 25, pieces_.x + 25, share);
}

Drawing FoodArt::paint(double frame) const {
  Drawing drawing;
  addPeelings(drawing, frame);
  const double diced = share(dicing_, frame);
  if (underWay(Work::Peel, frame)) {
    append(drawing, peeling(frame));
  } else {
    // Pieces stay whole left of the line; `addBits` fills in what lies right of it.
    append(drawing, diced > 0 ? leftOf(inPieces(frame), sweep(diced)) : inPieces(frame));
  }
  if (diced > 0) addBits(drawing, sweep(diced), sweep(share(Work::Mince, frame)));
  addSprinkling(drawing, frame);
  if (underWay(Work::Pound, frame)) addTool(drawing, {sweep(diced) - 30, -30 - 70 * hop(frame / 3)}, -15);
  return drawing;
}

Drawing FoodArt::inPieces(double frame) const {
  const double parted = share(parting_, frame);
  if (parted == 0) return whole_.bare();
  if (parting_ == Work::Halve) return halved(parted);
  const Stretch stretch = food_.stretch(parting_);
  // Tearing spends two frames on a piece. A stretch of 5 frames gives 2 pieces, and the limit
  // below keeps the fifth frame, and any after it, from starting a third.
  const double cuts = (frame - stretch.from) / (parting_ == Work::Tear ? kFramesPerTear : 1);
  return sliced(std::min<double>(cuts, pieceCount_), share(Work::Serve, frame));
}

Drawing FoodArt::halved(double share) const {
  const double x = cutPlace(1);
  Drawing drawing;
  // Both halves move to the right, by 70 and 230, so a gap of 160 opens between them.
  append(drawing, whole_.leftPart(x), Matrix::placing({70 * smooth(share), 0}));
  append(drawing, whole_.rightPart(x), Matrix::placing({230 * smooth(share), 0}));
  return drawing;
}

Drawing FoodArt::sliced(double cuts, double served) const {
  // At 2.3 cuts three pieces have begun: two have landed and the third has flown 0.3 of its way.
  const int begun = static_cast<int>(std::ceil(cuts));
  const double onPlate = smooth(progress(served, 0.2, 1));
  const auto place = [&](int piece, Point onBoard) {
    const Point spot = kPlateCentre + Point{195 - 390 * (piece + 0.5) / pieceCount_, piece % 2 == 0 ? -40.0 : -20.0};
    return lerp(onBoard, spot, onPlate) - Point{0, 70 * hop(onPlate)};
  };

  Drawing drawing;
  // The plate comes first to lie under the pieces. They set off only at 0.2 of the serving;
  // without serving the share is 0, and a tool of another kind does not show here.
  append(drawing, tool_, Matrix::placing(kPlateCentre, 0, 1.35, 1.2), progress(served, 0, 0.3));
  if (parting_ == Work::Tear) {
    const double left = 1 - 0.6 * cuts / pieceCount_;
    append(drawing, fitted(whole_.bare(), whole_.box().width * left, whole_.box().height * left),
           Matrix::placing(whole_.box().centre() + Point{0, 80 * (1 - left)}));
  } else {
    append(drawing, whole_.leftPart(cutPlace(begun)), {}, 1 - progress(served, 0, 0.2));
  }
  // Even pieces lie further back, in the slots and on the plate, so they are painted before the
  // odd ones.
  for (const int row : {0, 1}) {
    for (int piece = row; piece < begun; piece += 2) {
      const double flown = std::min(1.0, cuts - piece);
      const Point from = parting_ == Work::Tear ? whole_.box().centre() : whole_.section(cutPlace(piece + 1)).centre();
      const Point at = lerp(from, place(piece, slot(piece)), flown) - Point{0, 45 * hop(flown)};
      addPiece(drawing, piece, at, flown);
      if (parting_ == Work::Tear && flown < 1) addTool(drawing, at + Point{85, -35}, 0);
    }
  }
  return drawing;
}

void FoodArt::addPiece(Drawing& drawing, int piece, Point at, double turned) const {
  // What is diced later is cropped, and so has to stay upright.
  const bool upright = food_.work.contains(dicing_) || food_.work.contains(Work::Serve);
  // A piece starts narrow, as if seen from its edge, and widens as it falls. The tilts repeat as
  // -10, 4 and -3 degrees.
  append(drawing, piece_, Matrix::placing(at, upright ? 0 : piece * 2 % 3 * 7 - 10, std::lerp(0.35, 1.0, turned), 1));
}

Drawing FoodArt::peeling(double frame) const {
  const Rect box = whole_.box();
  const double height = box.height / kPeelStrips;
  // The skin stays whole for one frame after `first`. At 2.5 strips, two full rows are bare and
  // the blade is halfway along the third.
  const double strips = progress(frame, food_.first + 1, food_.stretch(Work::Peel).to) * kPeelStrips;
  const double top = box.y + std::floor(strips) * height;
  const double length = (strips - std::floor(strips)) * box.width;
  const Drawing flesh = withLayers(whole_.bare(), kAllLayers & ~kShadowLayer);

  Drawing drawing = whole_.inSkin();
  append(drawing, cropped(flesh, {box.x, box.y, box.width, top - box.y}));
  append(drawing, cropped(flesh, {box.x, top, length, height}));
  const Point blade{box.x + length, top + height / 2};
  if (length > 0) append(drawing, curl_, Matrix::placing(blade - Point{25, 25}, -50));
  if (frame > food_.first) addTool(drawing, blade, 20);
  return drawing;
}

void FoodArt::addPeelings(Drawing& drawing, double frame) const {
  const double peeled = share(Work::Peel, frame);
  const double unswept = 1 - std::min(1.0, share(parting_, frame) * pieceCount_);  // the first cut clears them away
  for (int curl = 0; curl < static_cast<int>(peeled * 9); ++curl) {
    // 5 and 9 share no factor, so the nine curls take nine different columns, from 120 to 280.
    const Point at{120.0 + curl * 5 % 9 * 20, curl * 13.0 - 55};
    append(drawing, curl_, Matrix::placing(at, curl * 70, 1.2, 1.2), unswept);
  }
}

void FoodArt::addBits(Drawing& drawing, double dicedFrom, double mincedFrom) const {
  for (const Bit& bit : bits_) {
    // Bits that are not diced yet are passed over first, so mincing can only split those already
    // on show.
    if (bit.at.x < dicedFrom) continue;
    if (bit.at.x < mincedFrom) {
      append(drawing, bit_, Matrix::placing(bit.at, bit.rotation));
      continue;
    }
    for (const Point apart : {Point{-11, -7}, {12, -2}, {-2, 10}}) {
      append(drawing, bit_, Matrix::placing(bit.at + apart, bit.rotation, 0.58, 0.58));
    }
  }
}

void FoodArt::addSprinkling(Drawing& drawing, double frame) const {
  constexpr int kGrains = 60;
  constexpr double kFallingShare = 0.2;
  // Each grain falls for 0.2 of the time and the last starts just before 0.8, so all have landed
  // before 1; the factor brings that to about 0.91 of the stretch.
  const double sprinkled = share(Work::Sprinkle, frame) * 1.1;  // it is over a little before its last frame
  if (sprinkled == 0) return;
  const auto spoutAt = [this](double t) { return Point{std::lerp(pieces_.right() - 50, pieces_.x + 50, t), -200}; };
  Random random(2);
  for (int grain = 0; grain < kGrains; ++grain) {
    const double start = (1 - kFallingShare) * grain / kGrains;
    const Point spout = spoutAt(1.0 * grain / kGrains);
    const Point landing{spout.x + random.between(-25, 25), random.between(-35, 35)};
    // Starts rise with the grain, so none after this one has begun. Each earlier grain has taken
    // the same number of random values in every picture, which keeps its size and landing place
    // steady.
    if (sprinkled <= start) break;
    // A fine round grain of salt, no two quite the same size.
    const double size = random.between(3.5, 5.5);
    const Rect box = Rect::around(lerp(spout, landing, progress(sprinkled, start, start + kFallingShare)), size, size);
    drawing.push_back(
        {Shape{.box = box, .corner = size / 2, .fill = kWhite, .stroke = {0x9AA6B2}, .strokeWidth = 0.75}});
  }
  // The grains stay on the food; only the shaker goes.
  if (sprinkled >= 1) return;
  const Point spout = spoutAt(progress(sprinkled, 0, 1 - kFallingShare)) - Point{0, 20 * hop(frame / 3)};
  // The right-hand matrix puts the spout at the origin first, so that the shaker turns and grows
  // around it and the grains leave from it.
  append(drawing, tool_,
         Matrix::placing(spout, -155, 1.3, 1.3) * Matrix::placing(anchorPoint(tool_, "spout", {}) * -1));
}

void FoodArt::addTool(Drawing& drawing, Point at, double rotation) const {
  append(drawing, tool_, Matrix::placing(at, rotation, 1.2, 1.2) * Matrix::placing(anchorPoint(tool_, "tip", {}) * -1));
}

Drawing FoodArt::guide(int frame) const {
  if (frame >= food_.done) return {};
  if (frame == food_.first && underWay(Work::Peel, frame)) {
    const double y = whole_.box().y + whole_.box().height / kPeelStrips;
    return dashedLine({whole_.left() - 20, y}, {whole_.right() + 20, y});
  }
  if (underWay(parting_, frame)) {
    // Cuts count from 1, so the first frame of the stretch shows cut 1.
    const Rect cut = whole_.section(cutPlace(frame - food_.stretch(parting_).from + 1));
    return dashedLine({cut.centre().x, cut.y - 35}, {cut.centre().x, cut.bottom() + 35});
  }
  for (const Work kind : {Work::Dice, Work::Mince}) {
    if (!underWay(kind, frame)) continue;
    // The last step sweeps to the very edge of the pieces; the line stops 30 short of it to stay
    // on the food.
    const double x = std::max(sweep(share(kind, frame + 1)), pieces_.x + 30);
    return dashedLine({x, -115}, {x, 110});
  }
  return {};
}

}  // namespace saporia::cutting
