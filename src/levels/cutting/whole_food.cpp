/*
 * Prepares the pictures of a food that is about to be cut. The constructor lays the whole food
 * down in a fixed room and derives a profile from it, a row of columns with a top and a bottom.
 * `section` reads the height of a cut from that profile, and `withFace` uses it to size the cut
 * face and the shadow of a cropped part.
 */
#include "levels/cutting/whole_food.h"

#include <algorithm>
#include <cmath>

#include "art/compose.h"

namespace saporia::cutting {
namespace {

constexpr double kFar = 2000;
constexpr Rect kRoom{-345, -170, 400, 250};  // on the left half of the board
constexpr double kLargestScale = 2.2;

// Enlarges a picture and lays it against the left end of the room; a flat one lies nearer the board's middle.
Drawing laidDown(const Drawing& picture) {
  const Rect box = boundsOf(picture);
  // The tightest limit wins. A box of 100 by 50 could grow 4 times in width and 5 in height, so it
  // gets 2.2 and becomes 110 high; a fifth of the 140 left over lifts its bottom from 80 to 52.
  const double scale = std::min({kLargestScale, kRoom.width / box.width, kRoom.height / box.height});
  const double bottom = kRoom.bottom() - (kRoom.height - box.height * scale) / 5;
  Drawing laid;
  append(laid, picture, Matrix::placing({kRoom.x - box.x * scale, bottom - box.bottom() * scale}, 0, scale, scale));
  return laid;
}

}  // namespace

Drawing cropped(Drawing drawing, const Rect& window) {
  for (Mark& mark : drawing) {
    // A crop is kept in the mark's own coordinates, so the window is taken back through the mark's
    // transform. For a turned mark the result would be only a box around the window.
    const Rect own = mark.transform.inverse().value_or(Matrix{}).apply(window);
    // An earlier crop is narrowed, not replaced, so a drawing can be cropped repeatedly.
    mark.crop = mark.crop ? mark.crop->intersected(own) : own;
  }
  std::erase_if(drawing, [](const Mark& mark) { return mark.bounds().empty(); });
  return drawing;
}

Drawing leftOf(Drawing drawing, double x) { return cropped(std::move(drawing), {x - kFar, -kFar, kFar, 2 * kFar}); }

// The order of the members matters: `bare_` may copy `inSkin_`, and `box_` measures `bare_`.
WholeFood::WholeFood(const Pantry& pantry, const Ingredient& ingredient)
    : inSkin_(laidDown(pantry.draw(ingredient, "whole"))),
      bare_(ingredient.forms["peeled"] ? laidDown(pantry.draw(ingredient, "peeled")) : inSkin_),
      face_(pantry.draw(ingredient, "face")),
      box_(boundsOf(bare_)) {
  readProfile();
}

void WholeFood::readProfile() {
  const Sprite* sprite = bare_.empty() ? nullptr : std::get_if<Sprite>(&bare_.front().what);
  if (sprite && sprite->prop->anchors.contains("profile")) {
    const std::vector<double>& numbers = sprite->prop->anchors.at("profile");
    const Matrix& matrix = bare_.front().transform;
    // The numbers come in threes, x, top and bottom, and an incomplete group at the end is
    // ignored. They are in the sprite's coordinates, so they go through the same matrix as the
    // sprite.
    for (std::size_t at = 0; at + 2 < numbers.size(); at += 3) {
      const Point top = matrix.apply(Point{numbers[at], numbers[at + 1]});
      profile_.push_back({top.x, top.y, matrix.apply(Point{numbers[at], numbers[at + 2]}).y});
    }
  }
  // `section` interpolates between two columns, so a single one is not enough and the ellipse
  // takes over.
  if (profile_.size() > 1) return;
  profile_.clear();
  const Point centre = box_.centre();
  // Going down from 165 to 15 degrees gives 11 columns with rising x, as `section` needs. At 90
  // degrees the column reaches 0.45 of the box's height up and down.
  for (int degrees = 165; degrees > 0; degrees -= 15) {
    const double reach = std::sin(radians(degrees)) * box_.height * 0.45;
    profile_.push_back({centre.x + std::cos(radians(degrees)) * box_.width / 2, centre.y - reach, centre.y + reach});
  }
}

Rect WholeFood::section(double x) const {
  // The first and last columns are left out of the search, so `next` has a column before it and
  // can be read even for an `x` beyond either end.
  const auto next = std::find_if(profile_.begin() + 1, profile_.end() - 1, [x](const Column& at) { return at.x > x; });
  const Column& before = *(next - 1);
  const double share = progress(x, before.x, next->x);
  const double top = std::lerp(before.top, next->top, share);
  const double height = std::lerp(before.bottom, next->bottom, share) - top;
  // The face is seen at a slant: a cut 100 high is 36 wide.
  return Rect::around({x, top + height / 2}, height * 0.36, height);
}

Drawing WholeFood::leftPart(double x) const { return withFace(leftOf(bare_, x), x); }

Drawing WholeFood::rightPart(double x) const { return withFace(cropped(bare_, {x, -kFar, kFar, 2 * kFar}), x); }

Drawing WholeFood::withFace(Drawing part, double x) const {
  // A cropped shadow would end in a hard edge, so the part gets one of its own.
  const Rect box = boundsOf(part);
  const Rect cut = section(x);
  // The shadow lies under the lower of two places, the cut and the middle of the part, so a food
  // that tapers towards the cut still rests on it.
  const double underside = std::max(cut.bottom(), section(box.centre().x).bottom());
  const Rect ground = Rect::around({box.centre().x + 10, underside - 4}, box.width + cut.width / 3, 32);
  Drawing drawing{Mark{Shape{.kind = Shape::Kind::Ellipse, .box = ground, .fill = {0x6B3A12, 0.2}}}};
  append(drawing, withLayers(std::move(part), kAllLayers & ~kShadowLayer));
  if (face_.empty()) return drawing;
  const Rect face = boundsOf(face_).grown(-1.5);  // the margin of its box
  append(drawing, face_, Matrix::placing(cut.centre(), 0, cut.width / face.width, cut.height / face.height));
  return drawing;
}

}  // namespace saporia::cutting
