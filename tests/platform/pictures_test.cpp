/*
 * Checks that pictures are decoded and encoded with the result handed over on a later tick, both
 * at once on the caller's side and on a thread. A job belongs to a Scope, and clearing the Scope
 * before the result has come must keep its callback from being called. Each test runs the plain
 * way first and then switches the same object to the background.
 */
#include <thread>

#include "host/rendered_pictures.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

class DecodeLaterTest : public StageTest {
 protected:
  using Result = std::optional<std::optional<Bitmap>>;  // none until `done` was called

  // Ticks until the decoding has come, on the real clock for the thread; how many ticks that took.
  int tickUntil(const Result& result) {
    int ticks = 0;
    // Gives up after 1000 ticks, at least five seconds of sleeping, and reports no failure itself;
    // the caller has to look at the result. One that has already come costs 0 ticks.
    for (; !result && ticks < 1000; ++ticks) {
      tick();
      if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ticks;
  }

  RenderedPictures pictures;
};

TEST_F(DecodeLaterTest, APictureComesOnALaterTickAtOnceOrFromTheThreadAndABadOneIsRefused) {
  const Bitmap small{3, 2, std::vector<std::uint32_t>(6, 0xff102030)};
  const std::string png = pictures.encodePng(small);
  // The 4097 pixels fill a width of `kLongestPictureSide + 1`, so the number has to follow that
  // constant.
  const std::string tooLarge = pictures.encodePng({kLongestPictureSide + 1, 1, std::vector<std::uint32_t>(4097)});
  for (const bool background : {false, true}) {
    if (background) pictures.decodeInBackground();
    SCOPED_TRACE(background ? "background" : "at once");
    Result good, damaged, huge, dropped;
    Scope owner(stage), given(stage);
    pictures.decodeLater(owner, png, [&good](std::optional<Bitmap> bitmap) { good = std::move(bitmap); });
    pictures.decodeLater(owner, png.substr(0, png.size() / 2), [&](std::optional<Bitmap> b) { damaged = b; });
    pictures.decodeLater(owner, tooLarge, [&huge](std::optional<Bitmap> bitmap) { huge = std::move(bitmap); });
    pictures.decodeLater(given, png, [&dropped](std::optional<Bitmap> bitmap) { dropped = std::move(bitmap); });
    EXPECT_FALSE(good);
    // Cleared while its job is still pending, before the first tick.
    given.clear();

    const int ticks = tickUntil(good);
    // With the thread the number of ticks depends on the machine, so it is fixed only without it.
    if (!background) {
      EXPECT_EQ(ticks, 1);
    }
    ASSERT_TRUE(good && *good);
    EXPECT_EQ((*good)->width, 3);
    EXPECT_EQ((*good)->pixels, small.pixels);
    tickUntil(damaged);
    tickUntil(huge);
    ASSERT_TRUE(damaged && huge);
    // The outer optional says that the callback came, the inner one that there is no picture.
    EXPECT_FALSE(*damaged);
    EXPECT_FALSE(*huge);
    // Gives a callback that should have been dropped some more ticks to show itself.
    tick(3);
    EXPECT_FALSE(dropped);
  }
}

TEST_F(DecodeLaterTest, APngIsEncodedOnALaterTickAtOnceOrOnTheThread) {
  const auto small = std::make_shared<const Bitmap>(Bitmap{3, 2, std::vector<std::uint32_t>(6, 0x80102030)});
  for (const bool background : {false, true}) {
    if (background) pictures.decodeInBackground();
    SCOPED_TRACE(background ? "background" : "at once");
    std::optional<std::string> png, dropped;
    Scope owner(stage), given(stage);
    pictures.encodePngLater(owner, small, [&png](const std::string& bytes) { png = bytes; });
    pictures.encodePngLater(given, small, [&dropped](const std::string& bytes) { dropped = bytes; });
    EXPECT_FALSE(png);
    given.clear();

    int ticks = 0;
    for (; !png && ticks < 1000; ++ticks) {
      tick();
      if (!png) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!background) {
      EXPECT_EQ(ticks, 1);
    }
    ASSERT_TRUE(png);
    // Decoded again, the picture must have exactly the pixels that went in.
    EXPECT_EQ(pictures.decode(*png).value().pixels, small->pixels);
    tick(3);
    EXPECT_FALSE(dropped);
  }
}

}  // namespace
}  // namespace saporia
