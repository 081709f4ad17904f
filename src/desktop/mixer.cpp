/*
 * Plays a looping sound as SDL_mixer's one music and effects on its channels. play() gives each
 * sound a new number, and stop() looks that number up, so a late stop cannot hit a newer sound
 * that has taken over the same voice.
 */
#include "desktop/mixer.h"

#include <algorithm>

namespace saporia {

Mixer::Mixer(std::string soundDirectory, Log& log) : soundDirectory_(std::move(soundDirectory)), log_(log) {
  constexpr int kSampleRate = 44100, kStereo = 2, kSamplesPerBuffer = 1024;
  // SDL converts to what the device wants, so that sounds need no resampling as they are loaded.
  open_ =
      subsystem_ && Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerBuffer, nullptr, 0) == 0;
  if (open_) {
    Mix_AllocateChannels(kVoices);
  } else {
    log_.info("Audio", std::string("playing without sound: ") + SDL_GetError());
  }
}

Mixer::~Mixer() {
  if (!open_) return;
  // The sounds have to be freed while SDL_mixer is still open, which is too early for the members'
  // own destructors.
  loop_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

Channel Mixer::play(const std::string& id, Playback playback) {
  if (!open_) return Channel::None;
  const std::string file = soundDirectory_ + "/" + id + ".ogg";
  // Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of 128.
  const int volume = static_cast<int>(std::clamp(playback.volume, 0.0, 1.0) * MIX_MAX_VOLUME);
  const Channel channel{++played_};
  if (playback.loops ? playLoop(file, volume, channel) : playOnce(file, volume, channel)) return channel;
  log_.error("Audio", "cannot play " + file + ": " + SDL_GetError());
  return Channel::None;
}

bool Mixer::playLoop(const std::string& file, int volume, Channel channel) {
  // Freeing the previous music also halts it. If loading fails, loop_ is null and nothing is
  // played below.
  loop_.reset(Mix_LoadMUS(file.c_str()));
  loopChannel_ = channel;
  Mix_VolumeMusic(volume);
  return loop_ && Mix_PlayMusic(loop_.get(), -1) == 0;
}

bool Mixer::playOnce(const std::string& file, int volume, Channel channel) {
  // A known file keeps its decoded chunk. A failed load leaves the entry empty, so the next play
  // tries again.
  SdlOwned<Mix_Chunk>& effect = effects_.try_emplace(file, nullptr, Mix_FreeChunk).first->second;
  if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
  if (!effect) return false;

  int voice = Mix_GroupAvailable(-1);
  // Numbers grow with each play, so the smallest marks the effect that began first: of 5, 3 and 9
  // it is the 3.
  if (voice < 0) voice = static_cast<int>(std::ranges::min_element(voices_) - voices_.begin());  // the oldest gives way
  voices_.at(voice) = channel;
  Mix_Volume(voice, volume);
  return Mix_PlayChannel(voice, effect.get(), 0) >= 0;
}

void Mixer::stop(Channel channel) {
  if (channel == Channel::None) return;
  if (channel == loopChannel_) loop_.reset();
  const auto voice = std::ranges::find(voices_, channel);
  if (voice != voices_.end()) Mix_HaltChannel(static_cast<int>(voice - voices_.begin()));
}

void Mixer::stopAll() {
  loop_.reset();
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace saporia
