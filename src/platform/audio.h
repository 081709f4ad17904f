// Plays the sounds of assets/sounds/ by their ids, any number at once.
#pragma once

#include <string>

namespace saporia {

// One playing of a sound. It is never used again, so stopping a channel whose sound has ended does nothing.
enum class Channel : long { None };

struct Playback {
  double volume = 1;  // from 0 to 1
  bool loops = false;
};

class Audio {
 public:
  virtual ~Audio() = default;

  virtual Channel play(const std::string& id, Playback playback) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

}  // namespace saporia
