// The elements that show one of the built-in pictures, with its top left corner at their origin: "pic" for those
// named "Bmp...", which stretch, and "vec" for the plates named "Vec...", which are drawn anew at any size.
#pragma once

#include "privacy/element.h"

namespace saporia {

// Reads "#rrggbb", "0xrrggbb" or a decimal number.
Colour colourOf(const ScriptValue& value);

class KelPicture : public KelEf {
 public:
  KelPicture(Stage& stage, std::string name, const ElementContext& context);

 protected:
  // The picture at the wanted size, or at its own where a side has none; empty for a name that is not built in.
  virtual Drawing paint(const std::string& picture, std::optional<double> width, std::optional<double> height) const;
  virtual double measure(double Rect::*side) const { return localBounds().*side; }

 private:
  void exposeSide(std::string name, double Rect::*side, std::optional<double>& wanted);
  void redraw() { setDrawing(paint(picture_, width_, height_)); }

  std::string picture_;
  std::optional<double> width_;
  std::optional<double> height_;
};

class KelVector : public KelPicture {
 public:
  using KelPicture::KelPicture;

 private:
  Drawing paint(const std::string& picture, std::optional<double> width, std::optional<double> height) const override;
  double measure(double Rect::*side) const override;
};

}  // namespace saporia
