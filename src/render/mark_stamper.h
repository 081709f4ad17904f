// Turns one mark into a stamp. Sprites and texts are costly, so each is rasterised at one of a few fixed scales, as a
// master; every other size and angle is a variant resampled from that. Masters and variants are cached apart, so that
// the passing variants of a zoom cannot push out a master.
#pragma once

#include <set>

#include "render/stamp.h"
#include "render/typesetter.h"

namespace saporia {

// Whether a matrix keeps the sides of a box level and plumb.
inline bool isUpright(const Matrix& matrix) { return std::abs(matrix.b) < 1e-9 && std::abs(matrix.c) < 1e-9; }

class MarkStamper {
 public:
  // `frameScale` is in pixels to a stage pixel. Matrices below map the mark's drawing to the frame.
  MarkStamper(Point frameScale, RasterCache& masters, RasterCache& variants)
      : frameScale_(frameScale), masters_(masters), variants_(variants) {}

  // Has an empty box if nothing of the mark lies in `view`.
  Stamp stamp(const Mark& mark, const Matrix& toFrame, PixelBox view);
  // Makes or orders the masters that `stamp` would need, and adds holds on them.
  void warm(const Mark& mark, const Matrix& toFrame, std::set<RasterCache::Hold>& holds);
  // While this is on, `stamp` orders the missing masters of sprites, their missing tints and their missing resampled
  // variants urgently and leaves them out, in place of making them one after the other; `finishUrgentOrders` of both
  // caches then makes them together.
  void orderMissing(bool on) { ordersMissing_ = on; }
  bool leftOut() const { return masters_.hasUrgentOrders() || variants_.hasUrgentOrders(); }

 private:
  struct Master {
    CachedRaster picture;
    Matrix toMark;  // from its pixels
  };
  // A mark's place in the frame, as a whole-pixel origin and the rest.
  struct Placing {
    int x, y;
    Matrix linear;
    std::optional<Rect> crop;
    PixelBox view;  // around the origin
  };

  Point masterScale(const Matrix& matrix, const Rect& box) const;
  Master master(const Sprite& sprite, const Matrix& matrix);
  Master master(const Text& text, const Matrix& matrix);
  Master master(const Image& image, const Matrix& matrix);
  // Bitmaps are told apart by serial number, as an address can be used again.
  Fingerprint bitmapFingerprint(const std::shared_ptr<const Bitmap>& bitmap);
  Stamp place(const Shape& shape, const Placing& placing);
  template <class Content>
  Stamp place(const Content& content, const Placing& placing) {
    return resample(master(content, placing.linear), placing);
  }
  Stamp resample(Master master, const Placing& placing);
  Master halved(const Master& master, bool across, bool down);

  Point frameScale_;
  RasterCache& masters_;
  RasterCache& variants_;
  bool ordersMissing_ = false;
  Typesetter typesetter_;
  // An address can be used again, so bitmaps are told apart by serial number.
  std::map<std::weak_ptr<const Bitmap>, int, std::owner_less<>> bitmapSerials_;
  int bitmapsSeen_ = 0;
};

}  // namespace saporia
