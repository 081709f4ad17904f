// A food as it lies on the board before the first cut, large, and any part of it with its cut face. The face is
// fitted to the prop's `profile` anchor, or else to an ellipse in its box.
#pragma once

#include "art/pantry.h"

namespace saporia::cutting {

// Keeps what lies inside `window`. The marks must be upright.
Drawing cropped(Drawing drawing, const Rect& window);
Drawing leftOf(Drawing drawing, double x);

class WholeFood {
 public:
  WholeFood(const Pantry& pantry, const Ingredient& ingredient);

  // Both ends of the part that can be cut, stalks and leaves apart.
  double left() const { return profile_.front().x; }
  double right() const { return profile_.back().x; }
  // The box of the cut face at `x`.
  Rect section(double x) const;
  const Rect& box() const { return box_; }

  const Drawing& inSkin() const { return inSkin_; }
  // As it is cut: peeled, if the ingredient has such a form.
  const Drawing& bare() const { return bare_; }
  // What lies to one side of a cut at `x`.
  Drawing leftPart(double x) const;
  Drawing rightPart(double x) const;

 private:
  struct Column {
    double x, top, bottom;
  };

  void readProfile();
  Drawing withFace(Drawing part, double x) const;

  Drawing inSkin_;
  Drawing bare_;
  Drawing face_;
  Rect box_;
  std::vector<Column> profile_;
};

}  // namespace saporia::cutting
