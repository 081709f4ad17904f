#include "desktop/input_translator.h"

#include <utility>

namespace saporia {
void InputTranslator::handle(const SDL_Event& event, const StageView& view) {
  // A drag that leaves the stage stays on its edge.
  const auto onStage = [&view](int x, int y) { return view.toStage({1.0 * x, 1.0 * y}); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL reports a touch as a mouse that moves to the spot first; a finger in the air makes no moves.
      if (event.motion.which == SDL_TOUCH_MOUSEID && !stage_.pointer().isDown()) break;
      heldMove_ = onStage(event.motion.x, event.motion.y);
      motion_.move(heldMove_->x);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      button(event.type == SDL_MOUSEBUTTONDOWN, onStage(event.button.x, event.button.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!event.key.repeat) key(event.key);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus(false);
      break;
    default:
      break;
  }
}

bool InputTranslator::deliverDueMove(RealTime now) {
  // The order counts: take() uses up a turn, so it is asked only when a move is waiting.
  if (!heldMove_ || !moves_.take(now)) return false;
  deliverMove();
  return true;
}

void InputTranslator::deliverMove() {
  if (const auto point = std::exchange(heldMove_, {})) stage_.move(*point);
}

void InputTranslator::button(bool down, Point point) {
  deliverMove();
  if (down) {
    motion_.press(point.x);
    stage_.press(point);
  } else {
    motion_.release();
    stage_.release();
  }
}

void InputTranslator::key(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keycode code = event.keysym.sym;
  if (code == SDLK_LEFT) motion_.arrow(MotionStandIn::Lean::Left, down);
  if (code == SDLK_RIGHT) motion_.arrow(MotionStandIn::Lean::Right, down);
  if (down && (code == SDLK_ESCAPE || code == SDLK_AC_BACK)) stage_.key(Key::Back);
  if (down && (code == SDLK_APPLICATION || code == SDLK_MENU)) stage_.key(Key::Menu);
}

void InputTranslator::focus(bool gained) {
  deliverMove();
  if (!gained) motion_ = {};
  stage_.setActive(gained);
}

}  // namespace saporia
