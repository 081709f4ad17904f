/*
 * Plays sound files through the Mixer and asks SDL_mixer itself what is still sounding. The looped
 * tune goes to the music stream and the others to effect voices, which is why the two are counted
 * separately.
 */
#include "desktop/mixer.h"

#include <gtest/gtest.h>

#include "content/asset_directory.h"

namespace saporia {
namespace {

constexpr int kAllVoices = -1;

class MixerTest : public testing::Test {
 protected:
  Mixer openWith(const char* driver) {
    // SDL reads the driver's name when audio is opened, so it has to be set before the Mixer is
    // made.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return {findAssetDirectory() + "/sounds", log};
  }

  Log log;
};

// The tunes serve as effects here because they outlast the test.
TEST_F(MixerTest, StopsOnlyTheChannelAskedForEvenAfterItsVoiceIsReused) {
  Mixer mixer = openWith("dummy");
  const Channel music = mixer.play("bg1", {.volume = 0.5, .loops = true});
  const Channel first = mixer.play("bg2", {});
  mixer.stop(first);
  EXPECT_EQ(Mix_Playing(kAllVoices), 0);
  mixer.play("bg2", {});
  // The channel is already spent, and stopping it again must not silence the newer sound.
  mixer.stop(first);
  EXPECT_EQ(Mix_Playing(kAllVoices), 1);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  mixer.stop(music);
  EXPECT_FALSE(Mix_PlayingMusic());
  // SDL_mixer starts with eight channels, far fewer than fifty.
  for (int count = 0; count < 50; ++count) EXPECT_NE(mixer.play("bg2", {}), Channel::None);
  mixer.stopAll();
  EXPECT_EQ(Mix_Playing(kAllVoices), 0);
  EXPECT_EQ(log.errorCount(), 0);

  EXPECT_EQ(mixer.play("no-such-sound", {}), Channel::None);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(MixerTest, IsSilentWithoutADevice) {
  Mixer mixer = openWith("no-such-driver");
  EXPECT_EQ(mixer.play("click", {}), Channel::None);
  mixer.stopAll();
  EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
}  // namespace saporia
