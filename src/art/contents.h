// The food in a vessel, and how it is painted. Contents are portions in the order in which they went in; a portion
// is a liquid's surface, a mound, a heap of bits, a dusting or one whole piece. Beats change these values, and
// painting them is a pure function.
#pragma once

#include "art/pantry.h"

namespace saporia {

struct Ellipse {
  Point centre;
  Point radius;

  // (0, 0) is the centre and (1, 0) the right end.
  Point at(Point unit) const { return {centre.x + unit.x * radius.x, centre.y + unit.y * radius.y}; }
  Point unitOf(Point point) const { return {(point.x - centre.x) / radius.x, (point.y - centre.y) / radius.y}; }
};

// Where food lies in a vessel.
struct Cavity {
  Ellipse floor;
  Ellipse mouth;

  // From the anchors of a vessel; none if it has no mouth.
  static std::optional<Cavity> of(const Drawing& vessel);
  // `level` runs from 0, nearly empty, to 1, full.
  Ellipse surface(double level) const;
};

struct Portion {
  std::string name;
  Texture texture = Texture::Bits;
  Colour colour;
  std::shared_ptr<const Drawing> picture;  // one bit, the piece, or the mark on a liquid's or paste's surface
  Point spot;                              // its centre on the surface, in units of the surface's radii
  double reach = 1;                        // its radius, in the same units
  double density = 1;                      // of bits: 1 covers the portion's area
  double volume = 0;                       // what it adds to the level
  double share = 1;                        // how much of it is there, while it goes in or is taken out
  double alpha = 1;
  double raised = 0;     // how far above its place a piece is, in pixels
  double churn = 0;      // how far it has been stirred round, in turns
  double browned = 0;    // from 0, raw, to 1
  bool dusting = false;  // a powder strewn as grains
  bool bedded = true;    // of bits: a full heap lies on a bed in its colour
  int seed = 0;
};

// A portion of an ingredient that covers the whole surface.
Portion portionOf(const Pantry& pantry, const Ingredient& ingredient, int seed);

double levelOf(const std::vector<Portion>& portions);
void paintPortions(Drawing& drawing, const Pantry& pantry, const std::vector<Portion>& portions,
                   const Ellipse& surface);

// A vessel with these ingredients in it, mixed, up to `level`, and a few large pieces of the first chopped one on
// top. They belong to its contents layer.
Drawing filled(const Pantry& pantry, const Drawing& vessel, const std::vector<const Ingredient*>& ingredients,
               double level, Layers layers);
// A container seen from the side, such as a bottle, whose liquid shows behind its glass as its contents layer: the
// liquid of each prop with a `liquid` anchor stands at `level` (0 to 1) of its height there. `took`, if given, tells
// whether any prop had that anchor.
Drawing lowered(const Drawing& container, double level, bool* took = nullptr);
// The ingredients alone, mixed, over an ellipse of this width and height around the origin.
Drawing heap(const Pantry& pantry, const std::vector<const Ingredient*>& ingredients, Point area);

}  // namespace saporia
