#include "render/prop_picture.h"

#include <gtest/gtest.h>

#include "content/prop_library.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

// Twice as wide as high: blue on the left half, green on the right.
constexpr const char* kBanner = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -20 80 40">
  <g id="body"><path d="M-40-20h40v40h-40z" fill="#0000ff"/><path d="M0-20h40v40h-40z" fill="#00ff00"/></g>
</svg>)";

TEST(PropPicture, FitsThePropIntoTheMiddleOfASquareOnAClearGround) {
  ScratchDirectory assets;
  assets.write("banner.svg", kBanner);
  const PropLibrary library(assets.path());
  const Bitmap picture = drawProp(*library.find("banner"), 32);

  ASSERT_EQ(picture.width, 32);
  ASSERT_EQ(picture.height, 32);
  const auto at = [&](int x, int y) { return picture.pixels.at(y * 32 + x); };
  EXPECT_EQ(at(1, 16), 0xFF0000FFU);  // the whole width, 16 rows high in the middle
  EXPECT_EQ(at(30, 9), 0xFF00FF00U);
  EXPECT_EQ(at(30, 22), 0xFF00FF00U);
  EXPECT_EQ(at(16, 6), 0U);
  EXPECT_EQ(at(16, 25), 0U);
}

}  // namespace
}  // namespace saporia
