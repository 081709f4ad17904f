#include "desktop/main_loop.h"

#include "desktop/input_translator.h"

namespace saporia {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kWarmingPerTick{8};

int millisecondsUntil(RealTime time) {
  return static_cast<int>(std::max(std::chrono::ceil<milliseconds>(time - RealClock::now()), milliseconds(0)).count());
}

}  // namespace

void runMainLoop(Window& window, const Sensor& sensor, Stage& stage, const Action& tick) {
  InputTranslator input(stage);
  Pacer ticks(kTicksPerSecond);
  while (!stage.exited()) {
    SDL_Event event;
    for (bool more = SDL_WaitEventTimeout(&event, millisecondsUntil(std::min(ticks.due(), input.moveDue()))); more;
         more = SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) stage.exit();
      if (stage.exited()) return;
      window.handle(event);
      input.handle(event, window.size());
    }

    const RealTime now = RealClock::now();
    const bool moved = input.deliverDueMove(now);
    const bool ticked = ticks.take(now);
    if (ticked) {
      const Acceleration reading = sensor.found() ? sensor.reading() : input.nextReading();
      stage.setAcceleration(reading.x, reading.y, reading.z);
      tick();
    }
    if (!moved && !ticked) continue;

    window.setHandCursor(stage.pointer().wantsHandCursor());
    window.show(stage.root());
    if (ticked && RealClock::now() + 2 * kWarmingPerTick < ticks.due())
      window.renderer().warm(stage.root(), kWarmingPerTick);
  }
}

}  // namespace saporia
