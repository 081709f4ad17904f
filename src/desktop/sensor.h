// The device's own accelerometer, if SDL finds one.
#pragma once

#include "desktop/sdl.h"
#include "stage/events.h"

namespace saporia {

class Sensor {
 public:
  Sensor();

  bool found() const { return sensor_ != nullptr; }
  // The latest reading; that of a device at rest until there is one.
  Acceleration reading() const;

 private:
  SdlSubsystem subsystem_{SDL_INIT_SENSOR};
  SdlOwned<SDL_Sensor> sensor_{nullptr, SDL_SensorClose};
};

}  // namespace saporia
