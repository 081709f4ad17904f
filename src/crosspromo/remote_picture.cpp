#include "crosspromo/remote_picture.h"

#include "crosspromo/promo_service.h"

namespace saporia {
namespace {

constexpr int kLongestIconSide = 1024;
constexpr int kLongestLargeSide = 3072;

}  // namespace

void RemotePicture::download(const std::string& url, std::function<void(const std::string&)> arrived) {
  download_.clear();
  setup_.platform.http.send(download_, {url}, [this, url, arrived = std::move(arrived)](const HttpAnswer& bytes) {
    if (bytes && decode(*bytes)) return arrived(*bytes);
    setup_.log("Error: no picture at " + excerptOf(url));
  });
}

bool RemotePicture::decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = setup_.platform.pictures.decode(bytes);
  const int longestSide = kind_ == Kind::Icon ? kLongestIconSide : kLongestLargeSide;
  if (!bitmap || std::max(bitmap->width, bitmap->height) > longestSide) return false;
  bitmap_ = std::make_shared<const Bitmap>(std::move(*bitmap));
  return true;
}

Drawing RemotePicture::drawn() const {
  if (!loaded()) return {};
  return drawnIn({0, 0, static_cast<double>(bitmap_->width), static_cast<double>(bitmap_->height)});
}

}  // namespace saporia
