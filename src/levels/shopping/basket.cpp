/*
 * Draws a basket and heaps goods in it. A hidden picture for each group of the stock is made
 * ahead, below the vessel's front layer; putting a group in gives its picture the next place in
 * the pile, and dropping it adds a fall to that place. Places follow from the vessel's anchor and
 * a running count, so they depend on the order of the calls.
 */
#include "levels/shopping/basket.h"

#include <algorithm>

#include "art/compose.h"

namespace saporia {
namespace {

// In units of the size of the goods.
constexpr double kSideStep = 0.62;
constexpr double kRowRise = 0.3;

constexpr double kFallSeconds = 0.25;

}  // namespace

Drawing goodsPicture(const Pantry& pantry, const Ingredient& ingredient, double size) {
  return fitted(pantry.draw(ingredient, "bought", kAllLayers & ~kShadowLayer), size, size);
}

Matrix placeInPile(const Drawing& vessel, int index) {
  // The anchor holds the middle of the lowest row as x and y, then the pile's width and the size
  // of the goods.
  const std::vector<double> pile = anchorOf(vessel, "pile");
  if (pile.size() != 4) throw ContentError("a basket's picture needs a `pile` anchor");
  const double size = pile[3];
  // A width of 200 and a size of 50 give 200 / 31, so 6 in a long row and 5 in a short one. At
  // least 2, or a short row would be empty.
  const int longRow = std::max(2, static_cast<int>(pile[2] / (size * kSideStep)));
  // Long and short rows alternate, and each fills from the middle outwards.
  const int inPair = index % (2 * longRow - 1);
  // With long rows of 3, indexes 0 to 2 lie in row 0, 3 and 4 in row 1, and 5 to 7 in row 2.
  const bool isLong = inPair < longRow;
  const int row = index / (2 * longRow - 1) * 2 + (isLong ? 0 : 1);
  const int inRow = isLong ? inPair : inPair - longRow;
  const bool hasMiddle = (isLong ? longRow : longRow - 1) % 2 == 1;
  // A row of 3 fills columns 0, 1, -1; a row of 2 has no middle and fills -0.5, 0.5.
  const double column = (inRow % 2 == 1 ? (inRow + 1) / 2 : -inRow / 2) - (hasMiddle ? 0 : 0.5);
  const Point at{pile[0] + column * size * kSideStep, pile[1] - row * size * kRowRise};
  return Matrix::placing(at, column * 5, size, size);
}

Basket::Basket(Stage& stage, std::string name, const Pantry& pantry, Drawing vessel, const Stock& stock)
    : Clip(stage, std::move(name)), vessel_(std::move(vessel)) {
  setDrawing(withLayers(vessel_, kAllLayers & ~kFrontLayer));
  for (int group = 1; group <= stock.groupCount(); ++group) {
    Node& picture = make("item" + std::to_string(group));
    picture.setDrawing(goodsPicture(pantry, *stock.group(group).ingredient, 1));
    picture.visible = false;
  }
  make("front").setDrawing(withLayers(vessel_, kFrontLayer));
}

void Basket::put(int group) {
  Node& picture = goods(group);
  Matrix place = placeInPile(vessel_, piled_++);
  picture.moveTo({place.tx, place.ty});
  // The node carries the position, so that it can be tweened; left in the matrix too, it would
  // count twice.
  place.tx = place.ty = 0;
  Drawing leaning;
  // Size and lean go into the drawing itself, which was made at size 1, so a group is to be put in
  // once: a second time would scale it again.
  append(leaning, picture.drawing(), place);
  picture.setDrawing(std::move(leaning));
  picture.visible = true;
  picture.setDepth(0);
}

void Basket::drop(int group, Point from) {
  put(group);
  Node& picture = goods(group);
  const Point place = picture.position();
  // `from` is measured in the basket's parent, the picture's place in the basket.
  picture.moveTo(from - position());
  tween(picture, kFallSeconds, {.x = place.x, .y = place.y});
}

}  // namespace saporia
