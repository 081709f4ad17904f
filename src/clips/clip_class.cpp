/*
 * Turns the text of clip scripts into `ClipAction` data. `ClipClass::read` first enters the names
 * of all steps, then lets one `ActionReader` go through the steps and the frames, taking each
 * action word by word as `kSyntax` prescribes. While it reads, the reader also notes in the same
 * `ClipClass` which callbacks and which children of the clip the actions name. `ClipClass::replay`
 * builds its actions directly, without any text.
 */
#include "clips/clip_class.h"

#include <algorithm>
#include <charconv>

namespace saporia {
namespace {

using Verb = ClipAction::Verb;

enum class Argument { Number, Child, ChildOrSelf, Callback, Field, Sound, Axis, Action };

struct Syntax {
  std::string_view word;
  Verb verb;
  std::initializer_list<Argument> arguments;
};

// Arguments are read in the order given here. `ChildOrSelf` means the clip itself when no words
// are left, so it has to stand last; `Action` reads a whole further action from the same text.
// `NamedStep` has no row, since a step is called by its own name.
const Syntax kSyntax[] = {
    {"stop", Verb::Stop, {}},
    {"play", Verb::Play, {}},
    {"next", Verb::Next, {}},
    {"step", Verb::Step, {}},
    {"play-from", Verb::PlayFrom, {Argument::Number, Argument::ChildOrSelf}},
    {"stand-on", Verb::StandOn, {Argument::Number, Argument::ChildOrSelf}},
    {"call", Verb::Call, {Argument::Callback}},
    {"set", Verb::Set, {Argument::Field, Argument::Number}},
    {"finish", Verb::Finish, {}},
    {"sound", Verb::Sound, {Argument::Sound}},
    {"long-sound", Verb::LongSound, {Argument::Sound}},
    {"stop-sound", Verb::StopSound, {}},
    {"show", Verb::Show, {Argument::Child}},
    {"hide", Verb::Hide, {Argument::Child}},
    {"ignore-input", Verb::IgnoreInput, {}},
    {"slide", Verb::Slide, {Argument::Child, Argument::Axis, Argument::Number, Argument::Action}},
    {"after", Verb::After, {Argument::Number, Argument::Action}},
    {"arm", Verb::Arm, {Argument::Child, Argument::Action}},
    {"on-press", Verb::OnPress, {Argument::Child, Argument::Action}},
    {"on-click", Verb::OnClick, {Argument::Child, Argument::Action}},
};

// The whole word must be used up: `12a` is refused, and so are an empty word, a leading plus and a
// number too large for an int. A minus sign is accepted.
int wholeNumber(std::string_view word, const Value& place) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc{} || end != word.data() + word.size()) place.fail("'" + std::string(word) + "' is no number");
  return number;
}

// `rest_` views the part of the current item that is still unread, and each word taken shortens
// it. `source_` is that item, kept so that an error at any depth of nesting is reported at its
// place.
class ActionReader {
 public:
  ActionReader(ClipClass& owner, const std::set<std::string>& sounds) : owner_(owner), sounds_(sounds) {}

  ClipActions readAll(const Value& list) {
    ClipActions actions;
    for (const Value& item : list.items()) {
      source_ = item;
      rest_ = item.text();
      actions.push_back(readAction());
      // Words left over are an error: `stop 3` ends here with `3` unread, because `stop` takes no
      // argument.
      if (!rest_.empty()) item.fail("unexpected '" + std::string(rest_) + "'");
    }
    return actions;
  }

 private:
  std::string word() {
    if (rest_.empty()) source_.fail("'" + source_.text() + "' is incomplete");
    const std::string_view first = rest_.substr(0, rest_.find(' '));
    // The last word has no space behind it: for `stop`, size plus one is 5 but only 4 characters
    // are left, and removing more than there are is undefined.
    rest_.remove_prefix(std::min(first.size() + 1, rest_.size()));
    return std::string(first);
  }

  // Calls itself through `readArgument` for a nested action. `slide pot x 120 play-from 3` becomes
  // a Slide with the name `pot`, `vertical` false and the number 120; its `then` holds one
  // PlayFrom with the number 3 and an empty name.
  ClipAction readAction() {
    const std::string first = word();
    // Steps are looked up before the table, so a step that bears the name of a verb takes its
    // place throughout the class.
    if (owner_.steps.contains(first)) return {Verb::NamedStep, first};
    const auto* syntax = std::ranges::find(kSyntax, first, &Syntax::word);
    if (syntax == std::end(kSyntax)) source_.fail("unknown action or step '" + first + "'");
    ClipAction action{syntax->verb};
    for (const Argument argument : syntax->arguments) readArgument(argument, action);
    return action;
  }

  // `level.pot` gives the name `pot` with `ofLevel` set; plain `pot` leaves it unset.
  void readTarget(ClipAction& action) {
    constexpr std::string_view kLevel = "level.";
    action.name = word();
    action.ofLevel = action.name.starts_with(kLevel);
    if (action.ofLevel) action.name.erase(0, kLevel.size());
  }

  void readArgument(Argument argument, ClipAction& action) {
    switch (argument) {
      case Argument::Number:
        action.number = wholeNumber(word(), source_);
        break;
      case Argument::ChildOrSelf:
        if (rest_.empty()) break;
        [[fallthrough]];
      case Argument::Child:
        readTarget(action);
        // Children of the level stay out of this set, because `ClipLibrary::attach` looks for its
        // members in the clip itself.
        if (!action.ofLevel) owner_.children.insert(action.name);
        break;
      case Argument::Callback:
        readTarget(action);
        owner_.callbacks.insert(action.name);
        break;
      case Argument::Field:
        action.name = word();
        break;
      case Argument::Sound:
        action.name = word();
        if (!sounds_.contains(action.name)) source_.fail("unknown sound '" + action.name + "'");
        break;
      case Argument::Axis: {
        const std::string axis = word();
        if (axis != "x" && axis != "y") source_.fail("a slide goes along x or y");
        action.vertical = axis == "y";
        break;
      }
      case Argument::Action:
        action.then.push_back(readAction());
        break;
    }
  }

  ClipClass& owner_;
  const std::set<std::string>& sounds_;
  Value source_;
  std::string_view rest_;
};

}  // namespace

ClipClass ClipClass::read(const std::string& name, const Value& definition, const std::set<std::string>& sounds) {
  ClipClass result{name, definition["frames"].integer(1)};
  ActionReader reader(result, sounds);
  // Steps refer to each other, so all their names are known before any is read.
  for (const auto& entry : definition["steps"].entries()) result.steps[entry.first];
  for (const auto& [step, actions] : definition["steps"].entries()) result.steps[step] = reader.readAll(actions);
  for (const auto& [key, actions] : definition.entries()) {
    if (key == "frames" || key == "steps") continue;
    const int frame = wholeNumber(key, actions);
    result.frames[frame] = reader.readAll(actions);
    // A scripted frame beyond the stated count lengthens the clip: with `frames: 10` and a key
    // `24`, the count becomes 24.
    result.frameCount = std::max(result.frameCount, frame);
  }
  return result;
}

ClipClass ClipClass::replay(const std::string& name, int lastFrame) {
  // Without a name, the target is the clip itself.
  const ClipAction again{.verb = Verb::PlayFrom, .number = 2};
  const ClipAction arm{.verb = Verb::OnClick, .name = "play1", .then = {again}};
  // The number stays 0, so `play1` is armed through a delay of 0 milliseconds and not within the
  // actions of the last frame.
  const ClipAction armOnNextTick{.verb = Verb::After, .then = {arm}};
  return {.name = name,
          .frameCount = lastFrame,
          .frames = {{1, {{Verb::Play}}}, {lastFrame, {{Verb::Stop}, armOnNextTick}}},
          .children = {arm.name}};
}

}  // namespace saporia
