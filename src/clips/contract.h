// What a clip's frame events may ask of the world around it: callbacks of a level, by name, and a few services of
// the game's root. Clips know nothing else of either.
#pragma once

#include <string>

#include "stage/clip.h"

namespace saporia {

// A level, as its clips see it.
class ClipHolder : public Clip {
 public:
  using Clip::Clip;

  virtual bool offers(const std::string& callback) const = 0;
  // Runs a callback that the level offers.
  virtual void call(const std::string& callback) = 0;
  // Sets one of the level's numbered fields; throws if it has no such field.
  virtual void setField(const std::string& field, int value) = 0;
};

class ClipHost {
 public:
  virtual ~ClipHost() = default;

  // Plays an effect once. It becomes the one that `stopCommon` stops.
  virtual void playSound(const std::string& id) = 0;
  // The same as `playSound`, for long sounds.
  virtual void commonSnd(const std::string& id) = 0;
  virtual void stopCommon() = 0;
  // The current level is done.
  virtual void removefun() = 0;
  // The current level, if there is one.
  virtual ClipHolder* bgClip() = 0;
  // Told of every callback just before it runs.
  virtual void noteCallback(const std::string& clipClass, int frame, const std::string& callback) = 0;
};

}  // namespace saporia
