/*
 * Carries out the actions that `ClipClass` holds as data. `run` goes through a list and `perform`
 * turns each action into a call on the clip, another clip, the level or the host. Delays, slides
 * and presses come back to `run` later with the action's `then`, and a named step does so at once.
 */
#include "clips/interpreter.h"

#include "stage/stage.h"

namespace saporia {
namespace {

using Verb = ClipAction::Verb;

constexpr double kSlideSeconds = 1;
constexpr std::string_view kListener = "frame event";

}  // namespace

// A named step runs in a nested call that catches its own errors. If an action in the step fails,
// the rest of the step is skipped, but the list that named the step goes on.
void Interpreter::run(const ClipActions& actions) const {
  const Lifetime existence = clip_.existence();
  try {
    for (const ClipAction& action : actions) {
      if (existence.expired()) return;  // a callback has removed the clip
      perform(action);
    }
  } catch (const std::exception& error) {
    clip_.stage().log().error("Clip", class_.name + ", frame " + std::to_string(clip_.frame()) + ": " + error.what());
  }
}

void Interpreter::perform(const ClipAction& action) const {
  switch (action.verb) {
    case Verb::Stop:
      return clip_.stop();
    case Verb::Play:
      return clip_.play();
    case Verb::Next:
      return clip_.gotoAndPlay(clip_.frame() + 1);
    case Verb::Step:
      return clip_.nextFrame();
    case Verb::PlayFrom:
      return target(action).gotoAndPlay(action.number);
    case Verb::StandOn:
      return target(action).gotoAndStop(action.number);
    case Verb::Call:
      return call(action);
    case Verb::Set:
      return currentLevel().setField(action.name, action.number);
    case Verb::Finish:
      return host_.removefun();
    case Verb::Sound:
      return host_.playSound(action.name);
    case Verb::LongSound:
      return host_.commonSnd(action.name);
    case Verb::StopSound:
      return host_.stopCommon();
    case Verb::Show:
    case Verb::Hide:
      target(action).visible = action.verb == Verb::Show;
      return;
    case Verb::IgnoreInput:
      clip_.input = Input::Ignore;
      return;
    case Verb::Slide:
      return slide(action);
    case Verb::After:
      return clip_.after(action.number, sequel(action));
    case Verb::Arm:
    case Verb::OnPress:
    case Verb::OnClick:
      return listen(action);
    case Verb::NamedStep:
      // The name is known to exist, as the reader makes a NamedStep only for a step of this class.
      return run(class_.steps.at(action.name));
  }
}

Action Interpreter::sequel(const ClipAction& action) const {
  // The interpreter is copied, since the one that runs the frame is a temporary and gone by the
  // time this is called. The action is held by reference, so the class data must stay in place
  // until then.
  return [*this, &action] { run(action.then); };
}

// With `level.` the callback is the current level's; without it, that of the nearest level above
// the clip in the tree.
void Interpreter::call(const ClipAction& action) const {
  ClipHolder& level = action.ofLevel ? currentLevel() : holder();
  if (!level.offers(action.name)) throw std::out_of_range("the level has no callback '" + action.name + "'");
  // The frame is read before the call, because the callback may remove the clip.
  host_.noteCallback(class_.name, clip_.frame(), action.name);
  level.call(action.name);
}

// Arm and OnPress both listen for a press under the same listener name, so either replaces the
// other on a button; OnClick is kept apart from them.
void Interpreter::listen(const ClipAction& action) const {
  Clip& button = target(action);
  const Pointer kind = action.verb == Verb::OnClick ? Pointer::Click : Pointer::Press;
  button.handCursor = true;
  button.off(kind, clip_, kListener);  // only the latest arming counts
  button.on(kind, clip_, kListener, [*this, &action, &button, kind](PointerEvent&) {
    if (action.verb == Verb::Arm) {
      button.handCursor = false;
      // An Arm works once. It is taken off before `then` runs, because `then` may arm the same
      // button again and that new listener has to stay.
      button.off(kind, clip_, kListener);
    }
    run(action.then);
  });
}

void Interpreter::slide(const ClipAction& action) const {
  TweenTo to;
  (action.vertical ? to.y : to.x) = action.number;
  // The tween belongs to this clip even when it moves a child or a clip of the level.
  clip_.tween(target(action), kSlideSeconds, to, sequel(action));
}

Clip& Interpreter::target(const ClipAction& action) const {
  if (action.ofLevel) return currentLevel().clip(action.name);
  return action.name.empty() ? clip_ : clip_.clip(action.name);
}

ClipHolder& Interpreter::currentLevel() const {
  if (ClipHolder* level = host_.bgClip()) return *level;
  throw std::out_of_range("no level is current");
}

ClipHolder& Interpreter::holder() const {
  // The search begins at the parent, so a clip that is itself a holder does not find itself.
  for (Node* node = clip_.parent(); node; node = node->parent()) {
    if (auto* level = dynamic_cast<ClipHolder*>(node)) return *level;
  }
  throw std::out_of_range("no level holds the clip");
}

}  // namespace saporia
