// Fits a text into a field: in bold, broken at blanks, and a point smaller at a time until it keeps within the field
// and a number of lines.
#pragma once

#include "stage/text_field.h"

namespace saporia {

struct TextFit {
  int firstSize = 0;
  int maxLine = 1;
  std::optional<double> centreLine;  // the y, in the field's parent, to centre the text on
};

// The y, in the field's parent, of the middle of its area.
double centreLineOf(const TextField& field);

// `sizeOffset` is added to the size that fits. A text that never fits is shown unbroken, at no less than 1 point.
void fitText(TextField& field, const std::string& text, const TextFit& fit, int sizeOffset = 0);

}  // namespace saporia
