/*
 * Checks that pictures survive encoding and decoding, exactly for PNG and nearly for JPEG, and
 * that bytes which are no usable picture give an empty result instead of a broken bitmap.
 */
#include "render/codec.h"

#include <gtest/gtest.h>

namespace saporia {
namespace {

Bitmap plain(int width, int height, std::uint32_t pixel) {
  return {width, height, std::vector(static_cast<std::size_t>(width) * height, pixel)};
}

TEST(Codec, PngKeepsEveryPixelAndJpegComesClose) {
  // Half and fully transparent pixels are among them, so alpha must come back too.
  const Bitmap picture{3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80402010, 0, 0xFFFFFFFF}};
  const Bitmap png = decodePicture(encodePng(picture)).value();
  EXPECT_EQ(png.width, 3);
  EXPECT_EQ(png.pixels, picture.pixels);

  const Bitmap jpeg = decodePicture(encodeJpeg(plain(9, 5, 0xFFC83818))).value();
  EXPECT_EQ(jpeg.height, 5);
  // The mask keeps alpha whole and the upper four bits of each colour. C8 lies in the middle of C0
  // to CF, so it may be off by 7 either way.
  EXPECT_EQ(jpeg.pixels.back() & 0xFFF0F0F0, 0xFFC03010);
}

TEST(Codec, RefusesWhatIsNoPictureDamagedOrAbsurdlyLarge) {
  const std::string png = encodePng(plain(64, 64, 0xFF123456));
  // One pixel beyond the longest side allowed.
  const Bitmap tooWide = plain(kLongestPictureSide + 1, 1, 0xFF000000);
  const std::string cases[] = {"",
                               "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>",
                               png.substr(0, 20) + "IEND",
                               png.substr(0, png.size() / 2),
                               "\xFF\xD8 not a picture \xFF\xD9",
                               encodePng(tooWide),
                               encodeJpeg(tooWide)};
  for (const std::string& bytes : cases) EXPECT_FALSE(decodePicture(bytes)) << "case " << &bytes - cases;
  // An empty bitmap can't be encoded, and here the failure is thrown.
  EXPECT_THROW(encodePng({}), std::runtime_error);
}

}  // namespace
}  // namespace saporia
