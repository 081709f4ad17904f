/*
 * Turns the values of a level file into functions and chains them. `StepReader::read` hands each
 * step to the reader named by its first key, which looks up clips, sounds and callbacks straight
 * away and captures them, so that running needs no further look at the file. A running list passes
 * each step a `next` that starts the one after it. A step must therefore call `next` once: not at
 * all stalls the list, twice runs the rest twice.
 */
#include "levels/steps/step.h"

namespace saporia {
namespace {

bool isNone(const Value& value) { return !value || (value.isScalar() && value.text() == "none"); }

Step readWait(StepReader& reader, const Value& step) {
  return [&level = reader.worktop.level, delay = step.only({"wait"})["wait"].number()](const Action& next) {
    level.after(delay, next);
  };
}

Step readAwait(StepReader& reader, const Value& step) {
  return [&top = reader.worktop, callback = reader.callback(step.only({"await"})["await"])](const Action& next) {
    top.await(callback, next);
  };
}

Step readMeanwhile(StepReader& reader, const Value& step) {
  // The inner list gets an empty `next` and `instant` moves on at once, so nothing waits for it to
  // end.
  return instant([aside = reader.read(step.only({"meanwhile"})["meanwhile"])] { aside([] {}); });
}

Step readShow(StepReader& reader, const Value& step) {
  step.only({"show", "at"});
  return instant([&level = reader.worktop.level, clips = reader.clips(step["show"]), at = reader.spot(step["at"])] {
    for (Clip* clip : clips) {
      clip->visible = true;
      // The spot is worked out as the step runs, since the node it is beside may have moved after
      // reading.
      if (at) clip->moveTo(at->in(level));
    }
  });
}

Step readHide(StepReader& reader, const Value& step) {
  return instant([clips = reader.clips(step.only({"hide"})["hide"])] {
    for (Clip* clip : clips) clip->visible = false;
  });
}

Step readRaise(StepReader& reader, const Value& step) {
  return instant([clips = reader.clips(step.only({"raise"})["raise"])] {
    for (Clip* clip : clips) clip->raise();
  });
}

Step readPlayhead(StepReader& reader, const Value& step) {
  step.only({"playhead", "goes"});
  return instant([clips = reader.clips(step["playhead"]), playhead = Playhead(step["goes"])] {
    for (Clip* clip : clips) playhead.apply(*clip);
  });
}

Step readSound(StepReader& reader, const Value& step) {
  return instant([&level = reader.worktop.level, ids = reader.sounds(step.only({"sound"})["sound"])] {
    // `sound: none` gives an empty list, which stops the common sounds and plays nothing.
    if (ids.empty()) level.host().stopCommon();
    playSounds(level, ids);
  });
}

Step readHand(StepReader& reader, const Value& step) {
  return instant([&top = reader.worktop, spot = reader.spot(step.only({"hand"})["hand"])] {
    spot ? top.hand.showAt(spot->in(top.level)) : top.hand.hide();
  });
}

Step readMoreGames(StepReader& reader, const Value& step) {
  return instant([&level = reader.worktop.level, delay = step.only({"more-games"})["more-games"].number()] {
    level.after(delay, [&level] { level.host().rootClip("more_btn").visible = true; });
  });
}

Step readEnd(StepReader& reader, const Value& step) {
  return instant([&top = reader.worktop, delay = step.only({"end"})["end"].number()] {
    top.checkAllTaken();
    top.level.finishAfter(delay);
  });
}

// A new verb needs an entry here; its reader gets the whole step, verb included.
constexpr std::pair<std::string_view, Step (*)(StepReader&, const Value&)> kVerbs[] = {
    {"item", readItem},   {"carry", readCarry},         {"enter", readEnter}, {"move", readMove},
    {"tap", readTap},     {"hold", readHold},           {"swipe", readSwipe}, {"rub", readRub},
    {"stir", readStir},   {"roll", readRoll},           {"wait", readWait},   {"await", readAwait},
    {"show", readShow},   {"meanwhile", readMeanwhile}, {"hide", readHide},   {"raise", readRaise},
    {"sound", readSound}, {"playhead", readPlayhead},   {"hand", readHand},   {"more-games", readMoreGames},
    {"end", readEnd}};

void runFrom(const std::vector<Step>* steps, std::size_t index, const Action& next) {
  // Past the last step, or at once for an empty list.
  if (index == steps->size()) return next();
  (*steps)[index]([steps, index, next] { runFrom(steps, index + 1, next); });
}

}  // namespace

Playhead::Playhead(const Value& text) {
  if (!text) return;
  const std::string& words = text.text();
  if (words.starts_with("from ") || words.starts_with("to ")) {
    move_ = words.starts_with("to ") ? Move::To : Move::From;
    // For "from 12" the space is at 4, and `atoi` skips it to read 12. Text without a number gives
    // 0, refused below since frames count from 1.
    frame_ = std::atoi(words.c_str() + words.find(' '));
    if (frame_ < 1) text.fail("expected a frame number");
  } else {
    // The words keep the order of `Move`. The last two never match here, as anything beginning
    // that way took the branch above.
    move_ = text.choice<Move>({"none", "on", "next", "step", "last", "from N", "to N"});
  }
}

void Playhead::apply(Clip& clip) const {
  switch (move_) {
    case Move::On:
      return clip.play();
    case Move::Next:
      // At frame 4 this plays from 5, whereas `On` plays from where the clip stands.
      return clip.gotoAndPlay(clip.frame() + 1);
    case Move::Step:
      return clip.nextFrame();
    case Move::Last:
      return clip.gotoAndStop(clip.frameCount());
    case Move::From:
      return clip.gotoAndPlay(frame_);
    case Move::To:
      return clip.gotoAndStop(frame_);
    case Move::None:
      return;
  }
}

Step StepReader::read(const Value& steps) {
  std::vector<Step> all;
  for (const Value& step : steps.items()) all.push_back(readOne(step));
  return inOrder(std::move(all));
}

Step StepReader::readOne(const Value& step) {
  if (step.entries().empty()) step.fail("a step begins with its verb");
  const std::string& verb = step.entries().front().first;
  for (const auto& [name, readVerb] : kVerbs) {
    if (name == verb) return readVerb(*this, step);
  }
  step.fail("unknown step '" + verb + "'");
}

Clip& StepReader::clip(const Value& name) {
  // `level` stands for the level itself. Clips found here count as mentioned; `foodOf` and the
  // node of a `spot` do not pass through here.
  Clip& found = name.text() == "level" ? worktop.level : worktop.level.clipNamed(name);
  mentioned_.insert(&found);
  return found;
}

const Ingredient* StepReader::foodOf(const Value& name) const {
  Value node;
  std::string_view path = name.text();
  for (bool top = true; !path.empty(); top = false) {
    const std::size_t dot = path.find('.');
    // For `shelf.bottle` the first round takes `shelf` from the scene, the second `bottle` from
    // the children of `shelf`.
    node = (top ? scene_ : node["children"])[path.substr(0, dot)];
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return node["item"] ? worktop.level.assets().pantry.foodIn(node["item"]) : nullptr;
}

std::vector<Clip*> StepReader::clips(const Value& names) {
  std::vector<Clip*> all;
  if (isNone(names)) return all;
  for (const Value& name : names.items()) all.push_back(&clip(name));
  return all;
}

Clip* StepReader::optionalClip(const Value& name) { return isNone(name) ? nullptr : &clip(name); }

std::optional<Spot> StepReader::spot(const Value& value) {
  if (isNone(value)) return std::nullopt;
  const std::vector<Value> parts = value.items();
  // Three parts are a node and an offset, as in [pot, 10, -20]; any other count is read as a plain
  // point.
  if (parts.size() != 3) return Spot{nullptr, value.point()};
  return Spot{&worktop.level.clipNamed(parts[0]), {parts[1].number(), parts[2].number()}};
}

std::vector<std::string> StepReader::sounds(const Value& ids) const {
  std::vector<std::string> all;
  if (isNone(ids)) return all;
  for (const Value& id : ids.items()) all.push_back(worktop.level.assets().sound(id));
  return all;
}

std::string StepReader::callback(const Value& name) {
  // The set keeps a name shared by several steps once, so the level offers it once. `none` is not
  // noted.
  return isNone(name) ? "" : *callbacks_.insert(name.text()).first;
}

Value StepReader::withDefaults(const Value& step, std::string_view group, std::string_view entry) const {
  Value merged = step;
  // Earlier defaults win: a `page` from the level's file is already there when the style's is laid
  // under it.
  for (const Value& defaults : defaults_)
    merged = merged.over(entry.empty() ? defaults[group] : defaults[group][entry]);
  return merged;
}

void playSounds(Level& level, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) level.host().playSound(id);
}

Step inOrder(std::vector<Step> steps) {
  // Shared, so that every copy of the `Step` runs the same list, and the bare pointer given to
  // `runFrom` does not depend on which copy was called.
  return [steps = std::make_shared<const std::vector<Step>>(std::move(steps))](const Action& next) {
    runFrom(steps.get(), 0, next);
  };
}

Step instant(Action action) {
  return [action = std::move(action)](const Action& next) {
    action();
    next();
  };
}

}  // namespace saporia
