// A picture that comes from a web address. It is empty until a download succeeds and its picture has been decoded,
// which is on a later tick than the answer; bytes that are no picture, or a picture of absurd size, count as a failed
// download.
#pragma once

#include "crosspromo/promo_setup.h"

namespace saporia {

class RemotePicture {
 public:
  enum class Kind { Icon, Large };

  RemotePicture(const PromoSetup& setup, Kind kind) : setup_(setup), kind_(kind), download_(setup.stage) {}

  // Gives up the download before it, and its decoding, if that is still running. `arrived` gets the file's bytes once
  // the picture is loaded.
  void download(const std::string& url, std::function<void(const std::string& bytes)> arrived);
  // Takes the picture from a cached file, and tells whether that held one.
  bool decode(std::string_view bytes);

  bool loaded() const { return bitmap_ != nullptr; }
  // Stretched over the box, or at its own size; nothing until it is loaded.
  Drawing drawnIn(const Rect& box) const { return loaded() ? Drawing{{Image{bitmap_, box}}} : Drawing{}; }
  Drawing drawn() const;
  // Calls `done` on a later tick with the picture as the bytes of a PNG file, unless another download begins first.
  void encodeAsPng(std::function<void(const std::string& png)> done) const;

 private:
  // Whether the bitmap is one to keep.
  bool take(std::optional<Bitmap> bitmap);

  const PromoSetup& setup_;
  Kind kind_;
  Scope download_;
  std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace saporia
