// Runs a stage in a window by the real clock: it sleeps until an event or a tick is due, shows what changed, and
// spends spare time on chores and on rasterising what may be shown next.
#pragma once

#include "desktop/input_translator.h"
#include "desktop/sensor.h"
#include "desktop/window.h"
#include "stage/stage.h"

namespace saporia {

class MainLoop {
 public:
  MainLoop(Window& window, const Sensor& sensor, Stage& stage, int ticksPerSecond = kTicksPerSecond)
      : window_(window), sensor_(sensor), stage_(stage), input_(stage), ticks_(ticksPerSecond) {}

  // Returns once the game has exited; closing the window makes it exit. `tick` moves the game on by one tick, and
  // `chore`, if given, runs once the tick has been shown.
  void run(const Action& tick, const Action& chore = {});
  // One round of `run`. Tells whether a tick was due in it.
  bool turn(const Action& tick, const Action& chore = {});

 private:
  void awaitEvents();

  Window& window_;
  const Sensor& sensor_;
  Stage& stage_;
  InputTranslator input_;
  Pacer ticks_;
};

}  // namespace saporia
