// The steps in which the thing on the pointer works by being moved: rubbing against a progress bar, and stirring
// inside a zone. While it does no work, arrows show where it would.
#include "levels/steps/step.h"

namespace saporia {
namespace {

// Starts `moved` on each pointer move of the carried tool; when it answers true the tool is put away.
void workCarried(Worktop& top, std::function<bool(Node& tool)> moved, const Action& done) {
  // Something must be on the pointer when the step starts, since `tool` is bound here for the
  // whole of the work.
  Node* carried = top.carry.node();
  if (!carried) throw std::logic_error("this step needs something on the pointer");
  top.carry.onMove([&top, &tool = *carried, moved = std::move(moved), done] {
    if (!moved(tool)) return;
    top.carry.letGo();
    tool.visible = top.rubCue.visible = false;
    top.hand.hide();
    top.hideHint();
    done();
  });
}

// Open at the top, and a point on an edge is inside: with [200, 500], x 200 and x 500 both count.
struct Zone {
  double left, right, bottom;

  bool contains(Point point) const { return point.x >= left && point.x <= right && point.y <= bottom; }
};

Zone zoneOf(const Value& numbers) {
  const std::vector<int> ends = numbers.integers();
  if (ends.size() != 2 && ends.size() != 3) numbers.fail("expected [left, right] or [left, right, bottom]");
  // Two numbers leave the floor at the height of the stage box. The factor 1.0 makes doubles of
  // the ints, which the braces would otherwise refuse to convert.
  return {1.0 * ends[0], 1.0 * ends[1], ends.size() == 3 ? ends[2] : kStageBox.height};
}

}  // namespace

Step readRub(StepReader& reader, const Value& given) {
  const Value step = reader.withDefaults(given, "rub");
  step.only({"rub", "station", "loader", "until", "jump", "page"});
  Worktop& top = reader.worktop;
  Clip& target = reader.clip(step["rub"]);
  Clip& station = reader.clip(step["station"]);
  Clip& loader = reader.clip(step["loader"]);
  const int full = step["until"].integer();
  // A frame past the loader's last would never be reached, and the rubbing would never end.
  if (full > loader.frameCount()) step.fail("the loader has no such frame");
  loader.visible = false;

  // Each move over the target is one frame of progress: from frame 1, an `until` of 30 takes 29.
  // Moves beside it bring back the cue but lose nothing.
  const auto moved = [&top, &target, &station, &loader, full](const Node& tool) {
    top.rubCue.visible = !target.overlaps(tool);
    if (top.rubCue.visible) return false;
    loader.visible = true;
    loader.nextFrame();
    station.nextFrame();
    return loader.frame() >= full;
  };
  return [&top, &target, &station, &loader, moved, page = step["page"].integer(),
          jump = step["jump"].integer()](const Action& next) {
    top.showHint(page, Gesture::Rub);
    top.cueRubbingAt(top.level.toLocal(target.bounds().centre()));
    workCarried(top, moved, [&station, &loader, jump, next] {
      loader.visible = false;
      // Rewound so that another rubbing with the same loader starts from its first frame.
      loader.gotoAndStop(1);
      station.gotoAndStop(jump);
      next();
    });
  };
}

Step readStir(StepReader& reader, const Value& given) {
  const Value step = reader.withDefaults(given, "stir");
  step.only({"stir", "station", "contact", "zone", "every", "then-goes", "page", "sound", "cuts-in", "cover", "mirror",
             "animates"});
  Worktop& top = reader.worktop;
  Clip& station = reader.clip(step["station"]);
  Clip& contact = reader.clip(step["contact"]);
  Clip* cover = reader.optionalClip(step["cover"]);
  const Zone zone = zoneOf(step["zone"]);
  const int stopFrame = step["stir"].integer();
  if (stopFrame > station.frameCount()) step.fail("the station has no such frame");
  if (cover) cover->visible = false;

  const auto startSound = [&top, sounds = reader.sounds(step["sound"]), cutsIn = step["cuts-in"].flag(true)] {
    if (cutsIn) top.level.host().stopCommon();
    for (const std::string& id : sounds) top.level.host().commonSnd(id);
  };
  // `contacts` lives in the closure and `workCarried` gets a copy, so each run of the step counts
  // from 0.
  const auto moved = [=, &top, &station, &contact, every = step["every"].integer(), contacts = 0,
                      mirror = reader.optionalClip(step["mirror"]),
                      animated = reader.optionalClip(step["animates"])](Node& tool) mutable {
    const bool inside = zone.contains(top.level.toLocal(top.level.stage().pointer().position()));
    const bool touches = inside && contact.overlaps(tool.child("hit"));
    top.rubCue.visible = !touches;
    if (cover) cover->raise();
    // Inside the zone a cover stays above the tool; outside it, or with no cover, the tool goes on
    // top.
    if (!inside || !cover) tool.raise();
    // With `every` at 3, the 3rd, 6th and 9th touching moves advance the station.
    if (touches && ++contacts % every == 0) {
      // Set before the station advances, so the mirror shows the frame just left: 7 when the
      // station goes to 8.
      if (mirror) mirror->gotoAndStop(station.frame());
      station.nextFrame();
    }
    if (!inside) top.level.host().stopCommon();
    // `stirSounded` still holds the last move's answer, so sound starts on entering the zone and
    // not on each move in it.
    if (inside && !top.stirSounded) startSound();
    if (inside && animated && animated->frame() == 1) animated->gotoAndPlay(2);
    top.stirSounded = inside;
    return station.frame() >= stopFrame;
  };
  return [=, &top, &station, &contact, page = step["page"].integer(),
          goes = Playhead(step["then-goes"])](const Action& next) {
    top.showHint(page, Gesture::Rub);
    if (cover) cover->visible = true;
    top.carry.onRelease([&top] { top.level.host().stopCommon(); });
    workCarried(top, moved, [&top, &station, goes, next] {
      top.level.host().stopCommon();
      goes.apply(station);
      next();
    });
    // `workCarried` has thrown by now if nothing is carried.
    const Node& tool = *top.carry.node();
    // The cue is placed for the tool's origin: with the hit area 60 below it and the contact at
    // 400, y is 340. The minimum further down keeps it at least 25 above the zone's floor.
    const double reachesDown = tool.child("hit").bounds().centre().y - tool.toStage({}).y;
    const double y = top.level.toLocal(contact.bounds().centre()).y - reachesDown;
    top.cueRubbingAt({(zone.left + zone.right) / 2, std::min(y, zone.bottom - 25)});
  };
}

}  // namespace saporia
