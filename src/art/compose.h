// Small operations on drawings, from which pictures and beats are built.
#pragma once

#include "content/value.h"
#include "stage/drawing.h"

namespace saporia {

// A number that stands for both axes, or [x, y].
Point pairOf(const Value& value, double absent);
// The transform that a map's `at`, `rotation` and `scale` describe.
Matrix placementOf(const Value& map);

// Scales `box` evenly to just fit the size, and centres it on the origin.
Matrix fitting(const Rect& box, double width, double height);
Drawing fitted(const Drawing& drawing, double width, double height);

// Gives every tintable sprite this colour; `took`, if given, tells whether any sprite was tintable.
Drawing tinted(Drawing drawing, Colour colour, bool* took = nullptr);

// Only this share of its width, from the left.
Drawing leftPart(Drawing drawing, double share);

// Each sprite of the drawings once for every size at which they show it, unmoved and unturned: the drawing of a hidden
// node that is there to have those pictures rasterised before they are shown.
Drawing spritesToCome(const std::vector<Drawing>& drawings);

// The anchor of the first sprite that has it, moved and scaled with that sprite: x, y and any sizes. Empty if none has.
std::vector<double> anchorOf(const Drawing& drawing, std::string_view name);
Point anchorPoint(const Drawing& drawing, std::string_view name, Point absent);

// How far `value` has come from `from` to `to`, held between 0 and 1.
double progress(double value, double from, double to);
// Starts and ends gently.
double smooth(double t);

}  // namespace saporia
