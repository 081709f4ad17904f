/*
 * Runs the whole game headless, once to load its content and once to start it again over the same
 * stores. The second start must begin at the preloader in silence and come to the same music.
 */
#include "support/game_fixture.h"

namespace saporia {
namespace {

TEST_F(GameTest, AllContentLoads) {
  start();
  host().game().checkContent();
}

TEST_F(GameTest, ASecondStartFindsOnlyWhatTheFirstStored) {
  const auto musicPlays = [this] { return !recorder().playing().empty(); };
  start();
  ASSERT_TRUE(tickUntil(musicPlays));
  const std::vector<std::string> firstMusic = recorder().playing();
  platform().stores.open("notes").set("kept", 1);
  platform().stores.open("notes").flush();
  // Set after the flush, so the restart must lose it.
  platform().stores.open("notes").set("lost", 1);

  start();
  EXPECT_EQ(whereabouts().screen, "preloader");
  EXPECT_FALSE(musicPlays());
  EXPECT_TRUE(platform().stores.open("notes").has("kept"));
  EXPECT_FALSE(platform().stores.open("notes").has("lost"));
  ASSERT_TRUE(tickUntil(musicPlays));
  EXPECT_EQ(recorder().playing(), firstMusic);
}

}  // namespace
}  // namespace saporia
