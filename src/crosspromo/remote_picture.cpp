/*
 * Fetches, checks and holds one picture. Downloaded bytes are decoded later and cached ones at
 * once, but both end in the same check, which alone sets the bitmap and leaves an earlier one in
 * place when it refuses. Download, decoding and PNG encoding share one scope, so a new download
 * ends whichever is still running.
 */
#include "crosspromo/remote_picture.h"

#include "crosspromo/promo_service.h"

namespace saporia {
namespace {

constexpr int kLongestIconSide = 1024;
constexpr int kLongestLargeSide = 3072;

}  // namespace

void RemotePicture::download(const std::string& url, std::function<void(const std::string&)> arrived) {
  download_.clear();
  const auto refused = [this, url] { setup_.log("Error: no picture at " + excerptOf(url)); };
  setup_.platform.http.send(download_, {url}, [this, refused, arrived = std::move(arrived)](HttpAnswer bytes) {
    if (!bytes) return refused();
    // The bytes are shared because decoding ends after this callback has returned, and the
    // receiver then gets the same file.
    auto file = std::make_shared<const std::string>(std::move(*bytes));
    const auto decoded = [this, refused, arrived, file](std::optional<Bitmap> bitmap) {
      if (take(std::move(bitmap))) return arrived(*file);
      refused();
    };
    setup_.platform.pictures.decodeLater(download_, *file, decoded);
  });
}

void RemotePicture::encodeAsPng(std::function<void(const std::string&)> done) const {
  if (loaded()) setup_.platform.pictures.encodePngLater(download_, bitmap_, std::move(done));
}

bool RemotePicture::decode(std::string_view bytes) { return take(setup_.platform.pictures.decode(bytes)); }

bool RemotePicture::take(std::optional<Bitmap> bitmap) {
  const int longestSide = kind_ == Kind::Icon ? kLongestIconSide : kLongestLargeSide;
  // The limit itself is allowed: an icon of 1024 by 1024 is kept, and one of 1025 by 10 is
  // refused.
  if (!bitmap || std::max(bitmap->width, bitmap->height) > longestSide) return false;
  bitmap_ = std::make_shared<const Bitmap>(std::move(*bitmap));
  return true;
}

Drawing RemotePicture::drawn() const {
  if (!loaded()) return {};
  return drawnIn({0, 0, static_cast<double>(bitmap_->width), static_cast<double>(bitmap_->height)});
}

}  // namespace saporia
