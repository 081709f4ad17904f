// Runs a stage in a window by the real clock: it sleeps until an event or a tick is due, shows what changed, and
// spends spare time rasterising what may be shown next.
#pragma once

#include "desktop/sensor.h"
#include "desktop/window.h"
#include "stage/stage.h"

namespace saporia {

// Returns once the game has exited; closing the window makes it exit. `tick` moves the game on by one tick.
void runMainLoop(Window& window, const Sensor& sensor, Stage& stage, const Action& tick);

}  // namespace saporia
