// The steps in which a bare finger works: taps, holds and swipes.
#include "levels/steps/step.h"

namespace saporia {
namespace {

// The wait between showing the hint and listening for the press.
constexpr double kHoldArmingMs = 100;

// The callback's name is read at once, so the reader knows of it before the level offers its
// callbacks.
Step awaiting(StepReader& reader, const Value& step) {
  return [&top = reader.worktop, callback = reader.callback(step["when"])](const Action& next) {
    top.await(callback, next);
  };
}

}  // namespace

Step readTap(StepReader& reader, const Value& given) {
  const Value step = reader.withDefaults(given, "tap");
  step.only({"tap", "when", "hand", "page", "times", "sound", "moves", "goes"});
  Worktop& top = reader.worktop;
  Clip& target = reader.clip(step["tap"]);
  // What `goes` acts on: the tapped clip itself unless `moves` names another.
  Clip& moved = step["moves"] ? reader.clip(step["moves"]) : target;
  const int page = step["page"].integer(0);

  std::vector<Step> parts{awaiting(reader, step), instant([&top, page, hand = reader.spot(step["hand"])] {
                            top.showHint(page, Gesture::Tap);
                            if (hand) top.hand.showAt(hand->in(top.level));
                          })};
  // Each tap adds two parts, the wait for it and its effect, so `times: 3` makes eight with the
  // two above. Hint and hand stay up until the last tap, where `left` is 1; sounds and `goes` come
  // with each.
  for (int left = step["times"].integer(1); left > 0; --left) {
    parts.emplace_back([&top, &target](const Action& next) { top.press.arm(target, PressTarget::Glow::No, next); });
    parts.push_back(
        instant([&top, &moved, last = left == 1, sounds = reader.sounds(step["sound"]), goes = Playhead(step["goes"])] {
          playSounds(top.level, sounds);
          if (last) {
            top.hand.hide();
            top.hideHint();
          }
          goes.apply(moved);
        }));
  }
  return inOrder(std::move(parts));
}

Step readHold(StepReader& reader, const Value& given) {
  const Value step = reader.withDefaults(given, "hold");
  step.only({"hold", "when", "station", "page", "sound", "release-silences", "pace", "button"});
  Worktop& top = reader.worktop;
  Clip& station = reader.clip(step["station"]);
  const int stopFrame = step["hold"].integer();
  // Holding ends only on reaching this frame, so the station must have it.
  if (stopFrame > station.frameCount()) step.fail("the station has no such frame");
  const auto pace = step["pace"].choice({"tick", "move"}, Hold::Pace::EachTick);
  const auto pushButton = [button = reader.optionalClip(step["button"])](bool down) {
    // Frame 2 is the button pressed, frame 1 released.
    if (button) button->gotoAndStop(down ? 2 : 1);
  };

  const Action pressed = [&top, pushButton, sounds = reader.sounds(step["sound"])] {
    for (const std::string& id : sounds) top.level.host().commonSnd(id);
    pushButton(true);
  };
  const Action released = [&top, pushButton, silences = step["release-silences"].flag(true)] {
    if (silences) top.level.host().stopCommon();
    pushButton(false);
  };
  const Step holding = [=, &top, &station](const Action& next) {
    // The press is taken by the blocker, not by the station, so it has to be visible and on top.
    top.blocker.visible = true;
    top.blocker.raise();
    top.hold.arm(top.blocker, pace, {pressed, released, [=, &top, &station] {
                                       // Called at the chosen pace during the hold. Nothing here
                                       // rewinds the station, so a hold broken off at frame 12
                                       // goes on from 12.
                                       station.nextFrame();
                                       if (station.frame() < stopFrame) return;
                                       // Disarmed before `next`, which may arm the hold again for
                                       // another step. The finger can still be down, so what
                                       // `released` would do is done here, with the sound stopped
                                       // even if `release-silences` is off.
                                       top.hold.disarm();
                                       top.hideHint();
                                       top.level.host().stopCommon();
                                       top.blocker.visible = false;
                                       pushButton(false);
                                       next();
                                     }});
  };
  // At the pace of moves the finger has to keep moving, so the hint shows rubbing.
  const Gesture gesture = pace == Hold::Pace::EachTick ? Gesture::Hold : Gesture::Rub;
  return inOrder({awaiting(reader, step),
                  [&top, gesture, page = step["page"].integer()](const Action& next) {
                    top.showHint(page, gesture);
                    top.level.after(kHoldArmingMs, next);
                  },
                  holding});
}

Step readSwipe(StepReader& reader, const Value& given) {
  const Value step = reader.withDefaults(given, "swipe");
  step.only({"swipe", "when", "moves-over-it", "arrow", "sound", "station"});
  Worktop& top = reader.worktop;
  Clip& area = reader.clip(step["swipe"]);
  Clip& station = reader.clip(step["station"]);
  Clip& arrow = step["arrow"] ? reader.clip(step["arrow"]) : top.swipeCue;
  const auto moves = step["moves-over-it"].flag(false) ? Swipe::Moves::OverTheArea : Swipe::Moves::Anywhere;

  return inOrder({awaiting(reader, step),
                  [&top, &area, &arrow, moves](const Action& next) {
                    // The worktop's own cue is centred on the area at each run, but it is `arrow`
                    // that is shown, which may be another clip.
                    top.swipeCue.moveTo(top.level.toLocal(area.bounds().centre()));
                    top.swipeCue.raise();
                    arrow.visible = true;
                    top.swipe.arm(area, moves, next);
                  },
                  instant([&top, &station, &arrow, sounds = reader.sounds(step["sound"])] {
                    arrow.visible = false;
                    // Starts one frame on, so that a stop at the present frame does not hold the
                    // station.
                    station.gotoAndPlay(station.frame() + 1);
                    playSounds(top.level, sounds);
                  })});
}

}  // namespace saporia
