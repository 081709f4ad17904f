// One clip class as data: the actions of its scripted frames and of its named steps (docs/content.md lists the
// words). Reading a class checks its words, sounds and steps, and notes what it needs of its scene and its level.
#pragma once

#include <map>
#include <set>

#include "content/value.h"

namespace saporia {

struct ClipAction {
  enum class Verb {
    Stop,
    Play,
    Next,
    Step,
    PlayFrom,
    StandOn,
    Call,
    Set,
    Finish,
    Sound,
    LongSound,
    StopSound,
    Show,
    Hide,
    IgnoreInput,
    Slide,
    After,
    Arm,
    OnPress,
    OnClick,
    NamedStep,
  };

  Verb verb = Verb::Stop;
  std::string name;              // of a child, callback, field, sound or step
  bool ofLevel = false;          // the child or callback is the current level's
  int number = 0;                // a frame, a value, a coordinate or milliseconds
  bool vertical = false;         // of a slide
  std::vector<ClipAction> then;  // what a delay, a press or the end of a slide leads to
};

using ClipActions = std::vector<ClipAction>;

struct ClipClass {
  // Throws `ContentError`.
  static ClipClass read(const std::string& name, const Value& definition, const std::set<std::string>& sounds);
  // A clip that plays up to `lastFrame`, and again from frame 2 at each click on its `play1`.
  static ClipClass replay(const std::string& name, int lastFrame);

  std::string name;
  int frameCount = 1;
  std::map<int, ClipActions> frames;
  std::map<std::string, ClipActions> steps;
  std::set<std::string> callbacks;
  std::set<std::string> children;  // those of its own that its actions touch
};

}  // namespace saporia
