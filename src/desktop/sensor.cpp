/*
 * Opens the first accelerometer that SDL lets it open, and turns readings from m/s² into g.
 */
#include "desktop/sensor.h"

#include <array>

namespace saporia {

Sensor::Sensor() {
  for (int index = 0; subsystem_ && !sensor_ && index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(index));
  }
}

Acceleration Sensor::reading() const {
  std::array<float, 3> axes{};
  // Three exact zeros count as no reading yet, and give the default just as a failure does.
  if (!sensor_ || SDL_SensorGetData(sensor_.get(), axes.data(), axes.size()) != 0 || axes == decltype(axes){})
    return {};
  return {{}, axes[0] / SDL_STANDARD_GRAVITY, axes[1] / SDL_STANDARD_GRAVITY, axes[2] / SDL_STANDARD_GRAVITY};
}

}  // namespace saporia
