// The steps that bring things into the scene and move them about.
#include "levels/steps/step.h"

namespace saporia {
namespace {

Ease easeOf(const Value& step) { return step["ease"].choice({"out", "linear", "cubic", "elastic"}, Ease::QuadOut); }

// Starts `act` on every clip at once; the step is over when the last of them is.
Step allAtOnce(std::vector<Clip*> clips, std::function<void(Clip&, const Action& done)> act) {
  return [clips = std::move(clips), act = std::move(act)](const Action& next) {
    // With no clips nobody would call next and the steps would stop here, so it is called
    // directly.
    if (clips.empty()) return next();
    // Only the last clip in the list carries next; the others get an empty action. This relies on
    // the last one not ending before the rest, which holds for the tweens here as they share one
    // length.
    for (Clip* clip : clips)
      act(
          *clip, clip == clips.back() ? next : [] {});
  };
}

Step tweenAll(Level& level, std::vector<Clip*> clips, double seconds, const TweenTo& to, bool thenHide) {
  return allAtOnce(std::move(clips), [&level, seconds, to, thenHide](Clip& clip, const Action& done) {
    level.tween(clip, seconds, to, [&clip, thenHide, done] {
      // Hidden before done is called, so the next step already finds the clip out of sight.
      if (thenHide) clip.visible = false;
      done();
    });
  });
}

}  // namespace

// Takes each clip's position at reading time as its home. When the step runs, the fades come
// first, then the clips jump to `from` and slide home, together or one after another.
Step readEnter(StepReader& reader, const Value& given) {
  const Value step = reader.withDefaults(given, "enter");
  step.only({"enter", "fade", "from", "seconds", "ease", "together", "blocked"});
  Worktop& top = reader.worktop;

  std::vector<Clip*> entering;
  std::map<const Clip*, Point> homes;
  for (const Value& name : step["enter"].items()) {
    // What no step has spoken of before waits out of sight.
    if (Clip& clip = top.level.clipNamed(name); !reader.mentioned(clip)) clip.visible = false;
    entering.push_back(&reader.clip(name));
    homes[entering.back()] = entering.back()->position();
  }
  const Value from = step["from"];
  const double fromX = from.isList() ? from.point().x : from.number();
  // A bare number for `from` gives only x, and the clip slides in level: from -200 to a home at
  // (300, 400), it starts at (-200, 400).
  const auto fromY = from.isList() ? std::optional(from.point().y) : std::nullopt;
  const auto slideIn = [&top, homes, fromX, fromY, seconds = step["seconds"].number(), ease = easeOf(step)](
                           Clip& clip, const Action& done) {
    const Point home = homes.at(&clip);
    clip.moveTo({fromX, fromY.value_or(home.y)});
    clip.visible = true;
    // A clip that an earlier step faded out still has alpha 0 and would slide in unseen.
    clip.alpha = 1;
    top.level.tween(clip, seconds, {.x = home.x, .y = home.y, .ease = ease}, done);
  };

  const bool blocked = step["blocked"].flag(false);
  // Without `blocked`, both this and the closing step leave the blocker as it is, so a blocker
  // shown by something else is not hidden here.
  std::vector<Step> parts{instant([&top, blocked] { top.blocker.visible |= blocked; }),
                          tweenAll(top.level, reader.clips(step["fade"]), 0.5, {.alpha = 0}, true)};
  if (step["together"].flag(false)) {
    parts.push_back(allAtOnce(entering, slideIn));
  } else {
    // Each clip gets a part of its own, so it starts only when the one before has arrived.
    for (Clip* clip : entering) parts.push_back(allAtOnce({clip}, slideIn));
  }
  parts.push_back(instant([&top, blocked] { top.blocker.visible &= !blocked; }));
  return inOrder(std::move(parts));
}

Step readMove(StepReader& reader, const Value& step) {
  step.only({"move", "x", "y", "alpha", "rotation", "scale", "seconds", "ease", "hide"});
  // A key that is not given yields no value, which differs from 0: that property is left out of
  // the tween.
  const auto wanted = [&step](std::string_view key) {
    return step[key] ? std::optional(step[key].number()) : std::nullopt;
  };
  // The single `scale` fills both the x and the y scale. The values go by position, so their order
  // must follow the fields of TweenTo.
  const TweenTo to{wanted("x"),     wanted("y"),     wanted("alpha"), wanted("rotation"),
                   wanted("scale"), wanted("scale"), easeOf(step)};
  const auto clips = reader.clips(step["move"]);
  for (Clip* clip : clips) {
    // Keeps the largest scale the clip will reach, noted before the step runs: from 1, moves to
    // 1.5 and then 1.2 leave 1.5. Without a `scale` the comparison is false, as an empty optional
    // is less than any number.
    if (to.scaleX > clip->comingScale.value_or(clip->scaleX)) clip->comingScale = to.scaleX;
  }
  return tweenAll(reader.worktop.level, clips, step["seconds"].number(0.5), to, step["hide"].flag(false));
}

}  // namespace saporia
