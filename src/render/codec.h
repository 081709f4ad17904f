// Bitmaps to and from the bytes of picture files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/drawing.h"

namespace saporia {

inline constexpr int kLongestPictureSide = 4096;

// Reads a PNG, JPEG or GIF file. None if the bytes are anything else, are damaged, or declare a side longer than
// `kLongestPictureSide`.
std::optional<Bitmap> decodePicture(std::string_view bytes);

// Both throw `std::runtime_error` for a bitmap without pixels.
std::string encodePng(const Bitmap& bitmap);
// `quality` runs from 0 to 100. Clear parts come out black.
std::string encodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace saporia
