// Pictures of any size that are put together outside the game: sheets and thumbnails.
#pragma once

#include "stage/drawing.h"

namespace saporia {

// The part of the drawing from the origin to (width, height), pixel for pixel.
Bitmap paintPage(const Drawing& drawing, int width, int height);
// Throws `std::runtime_error` if the file cannot be written.
void writePng(const Bitmap& bitmap, const std::string& file);
void writeFile(const std::string& file, const std::string& bytes);

// For file names that sort.
std::string twoDigits(int number);

Mark filledBox(Rect box, Colour colour);
// One line of small white text with a dark outline.
Mark caption(const std::string& text, Point topLeft);

}  // namespace saporia
