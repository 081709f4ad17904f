/*
 * Each turn sleeps until an event or the earlier of two deadlines, passes the events to the window
 * and then to the input, delivers a due move, runs a due tick and redraws if either happened. A
 * stage that has exited gets no more events.
 */
#include "desktop/main_loop.h"

namespace saporia {
namespace {

using std::chrono::milliseconds;

// Rounds up, so that the wait does not end just short of the deadline: 16.2 ms left gives 17. A
// time gone by gives 0.
int millisecondsUntil(RealTime time) {
  return static_cast<int>(std::max(std::chrono::ceil<milliseconds>(time - RealClock::now()), milliseconds(0)).count());
}

}  // namespace

void MainLoop::run(const Action& tick, const Action& chore) {
  while (!stage_.exited()) turn(tick, chore);
}

bool MainLoop::turn(const Action& tick, const Action& chore) {
  awaitEvents();
  if (stage_.exited()) return false;

  const RealTime now = RealClock::now();
  const bool moved = input_.deliverDueMove(now);
  const bool ticked = ticks_.take(now);
  if (ticked) {
    const Acceleration reading = sensor_.found() ? sensor_.reading() : input_.nextReading();
    stage_.setAcceleration(reading.x, reading.y, reading.z);
    tick();
  }
  if (!moved && !ticked) return false;

  window_.setHandCursor(stage_.pointer().wantsHandCursor());
  window_.show(stage_.root());
  // A move alone is shown, but the chore and the warming wait for a tick.
  if (!ticked) return false;
  if (chore) chore();
  window_.renderer().warmInSpareTime(stage_.root(), ticks_.due());
  return true;
}

void MainLoop::awaitEvents() {
  SDL_Event event;
  for (bool more = SDL_WaitEventTimeout(&event, millisecondsUntil(std::min(ticks_.due(), input_.moveDue()))); more;
       more = SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) stage_.exit();
    if (stage_.exited()) return;
    window_.handle(event);
    input_.handle(event, window_.view());
  }
}

}  // namespace saporia
