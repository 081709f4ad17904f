// Bitmaps to and from the bytes of picture files, and a picture of the stage.
#pragma once

#include "stage/node.h"

namespace saporia {

class Pictures {
 public:
  virtual ~Pictures() = default;

  // A PNG, JPEG or GIF file; none if the bytes are anything else, damaged or too large.
  virtual std::optional<Bitmap> decode(std::string_view bytes) = 0;
  virtual std::string encodePng(const Bitmap& bitmap) = 0;
  // `quality` runs from 0 to 100.
  virtual std::string encodeJpeg(const Bitmap& bitmap, int quality) = 0;
  // What the tree shows now, at the stage's own size.
  virtual Bitmap snapshot(const Node& root) = 0;
};

}  // namespace saporia
