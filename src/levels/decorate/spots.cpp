/*
 * Turns what a level file says about placing into points measured from the middle of the plate. An
 * absent value, a single point and a list are told apart first; the entries of a list are then
 * resolved one by one. Names on the food scale with its rectangle, while those around it are fixed
 * points.
 */
#include "levels/decorate/spots.h"

#include <cctype>

namespace saporia {
namespace {

struct Spot {
  std::string_view name;
  Point place;
};

// In parts of the food's width and height, from its top left corner.
constexpr Spot kOnFood[] = {
    {"crown", {0.5, 0.13}},     {"top", {0.5, 0.21}},   {"top-left", {0.27, 0.3}},
    {"top-right", {0.73, 0.3}}, {"middle", {0.5, 0.5}},
};
constexpr Spot kAround[] = {
    {"plate-left", {-190, 54}},  {"plate-right", {190, 54}}, {"plate-front", {0, 92}},   {"front-left", {-255, 186}},
    {"front-right", {243, 186}}, {"back-left", {-270, -90}}, {"back-right", {262, -90}}, {"front", {0, 185}},
};

// Judged by the first item alone: [0, 92] is one point, while [top, middle] is two names.
bool isPoint(const Value& at) {
  const std::vector<Value> items = at.items();
  return at.isList() && !items.empty() && items[0].isScalar() &&
         !std::isalpha(static_cast<unsigned char>(items[0].text()[0]));
}

Point placeOf(const Value& at, const Rect& food) {
  if (at.isList()) return at.point();
  for (const auto& [name, part] : kOnFood) {
    // With food at x -100, y -80, 200 wide and 160 high, `top` gives {0, -46.4}.
    if (name == at.text()) return {food.x + food.width * part.x, food.y + food.height * part.y};
  }
  for (const auto& [name, place] : kAround) {
    if (name == at.text()) return place;
  }
  at.fail("unknown spot '" + at.text() + "'");
}

}  // namespace

std::vector<Point> placesOf(const Value& at, const Rect& food) {
  if (at.items().empty()) return {Point{}};
  if (isPoint(at)) return {at.point()};
  std::vector<Point> places;
  for (const Value& one : at.items()) places.push_back(placeOf(one, food));
  return places;
}

}  // namespace saporia
