/*
 * Starts sounds by id and remembers the channel of the latest effect, so that this one can be
 * stopped without touching the music.
 */
#include "shell/sound_play_control.h"

namespace saporia {

void SoundPlayControl::playMusic(const std::string& id, double volume) {
  log_.info("Sound", "bg Sound calling...");
  stopMusic();
  play(id, {.volume = volume, .loops = true});
}

void SoundPlayControl::playSound(const std::string& id) {
  log_.info("Sound", "Fx Sound calling...");
  // A play that yields no channel keeps the remembered one, so an earlier effect can still be
  // stopped.
  if (const Channel channel = play(id, {}); channel != Channel::None) lastEffect_ = channel;
}

void SoundPlayControl::stopSound() {
  if (lastEffect_ != Channel::None) audio_.stop(lastEffect_);
}

Channel SoundPlayControl::play(const std::string& id, Playback playback) {
  if (ids_.contains(id)) return audio_.play(id, playback);
  log_.error("Sound", "there is no sound '" + id + "'");
  return Channel::None;
}

}  // namespace saporia
