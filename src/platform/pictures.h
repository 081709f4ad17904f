// Bitmaps to and from the bytes of picture files, and a picture of the stage. A downloaded picture is decoded through
// `decodeLater`, and one to be stored encoded through `encodePngLater`, which never hold up a frame: a host that runs
// for real does that work on a thread of its own, and one that must repeat a run exactly does it at once and hands the
// result over on the next tick.
#pragma once

#include "stage/node.h"

namespace saporia {

// One picture file on its way to a bitmap. Destroying it gives the bitmap up.
class Decoding {
 public:
  virtual ~Decoding() = default;

  // True once the bitmap is made or refused. Never waits.
  virtual bool poll() = 0;
  virtual std::optional<Bitmap> takeBitmap() = 0;
};

// One bitmap on its way to the bytes of a PNG file. Destroying it gives them up.
class Encoding {
 public:
  virtual ~Encoding() = default;

  // True once the bytes are made. Never waits.
  virtual bool poll() = 0;
  virtual std::string takeBytes() = 0;
};

class Pictures {
 public:
  virtual ~Pictures() = default;

  // A PNG, JPEG or GIF file; none if the bytes are anything else, damaged or too large.
  virtual std::optional<Bitmap> decode(std::string_view bytes) = 0;
  // Calls `done` with what `decode` gives, on a later tick and never inside this call, unless `owner` has been
  // cleared by then.
  void decodeLater(const Scope& owner, std::string bytes, std::function<void(std::optional<Bitmap>)> done);
  virtual std::string encodePng(const Bitmap& bitmap) = 0;
  // Calls `done` with what `encodePng` gives, in the same way as `decodeLater`.
  void encodePngLater(const Scope& owner, std::shared_ptr<const Bitmap> bitmap, std::function<void(std::string)> done);
  // `quality` runs from 0 to 100.
  virtual std::string encodeJpeg(const Bitmap& bitmap, int quality) = 0;
  // What the tree shows now, at the stage's own size.
  virtual Bitmap snapshot(const Node& root) = 0;

 private:
  virtual std::unique_ptr<Decoding> startDecoding(std::string bytes) = 0;
  virtual std::unique_ptr<Encoding> startEncodingPng(std::shared_ptr<const Bitmap> bitmap) = 0;
};

}  // namespace saporia
