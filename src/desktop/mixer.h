// Sound through SDL_mixer. Effects are decoded when first played and kept; a looping sound is streamed, one at a time.
// With no audio device it says so once and stays silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "desktop/sdl.h"
#include "platform/audio.h"
#include "stage/log.h"

namespace saporia {

class Mixer : public Audio {
 public:
  Mixer(std::string soundDirectory, Log& log);
  ~Mixer() override;

  Channel play(const std::string& id, Playback playback) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  static constexpr int kVoices = 32;

  // Both tell whether the sound could be read.
  bool playLoop(const std::string& file, int volume, Channel channel);
  bool playOnce(const std::string& file, int volume, Channel channel);

  std::string soundDirectory_;
  Log& log_;
  SdlSubsystem subsystem_{SDL_INIT_AUDIO};
  bool open_ = false;
  long played_ = 0;
  std::map<std::string, SdlOwned<Mix_Chunk>> effects_;
  std::array<Channel, kVoices> voices_{};  // what each of the mixer's channels played last
  SdlOwned<Mix_Music> loop_{nullptr, Mix_FreeMusic};
  Channel loopChannel_ = Channel::None;
};

}  // namespace saporia
