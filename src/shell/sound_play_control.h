// The one way to the speaker: a looping track, and effects of which only the one started last can be stopped. An
// unknown id is logged as an error and plays nothing.
#pragma once

#include <set>

#include "platform/audio.h"
#include "stage/log.h"

namespace saporia {

class SoundPlayControl {
 public:
  SoundPlayControl(Audio& audio, const std::set<std::string>& ids, Log& log) : audio_(audio), ids_(ids), log_(log) {}

  // Stops every sound first.
  void playMusic(const std::string& id, double volume);
  void playSound(const std::string& id);
  // Stops every sound, the effects too.
  void stopMusic() { audio_.stopAll(); }
  void stopSound();

 private:
  Channel play(const std::string& id, Playback playback);

  Audio& audio_;
  const std::set<std::string>& ids_;
  Log& log_;
  Channel lastEffect_ = Channel::None;
};

}  // namespace saporia
