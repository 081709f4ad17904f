/*
 * Brings an item to its station by a tilt or a shake of the device. Readings reach a listener held
 * by one scope, and a fitting one hides the item and sets the station playing. A tilt first turns
 * the item and then finishes through `end`, while a shake leaves its listener in place until
 * `end`. With no motion source both go straight to the result.
 */
#include "levels/steps/pour.h"

#include <utility>

#include "art/compose.h"
#include "levels/steps/worktop.h"

namespace saporia {
namespace {

constexpr int kTiltPage = 1;
constexpr int kShakePage = 2;
constexpr double kTiltFrom = 0.3;
constexpr double kTiltTo = 0.7;
constexpr double kJolt = 0.2;

// A container is opened to be tipped and closed again once it is upright; a tied roll, having no spout, keeps its
// strings. The item's pictures may be its own or those of its children.
void openWhileTipped(Clip& item, bool open) {
  std::vector<Clip*> parts{&item};
  for (const auto& child : item.children()) {
    if (auto* part = dynamic_cast<Clip*>(child.get())) parts.push_back(part);
  }
  for (Clip* part : parts) part->hideLayers(open && !anchorOf(part->drawing(), "spout").empty() ? kLidLayer : 0);
}

}  // namespace

Pour::Pour(Worktop& worktop) : worktop_(worktop), listening_(worktop.level.stage()) {}

void Pour::tilt(Clip& item, Clip& station, TiltStyle style, Action poured) {
  // `end` comes first, so that a pour started by `poured` keeps its own listener and hint.
  const auto complete = [this, &item, &station, poured = std::move(poured)] {
    end();
    goIn(item, station);
    poured();
  };
  Stage& stage = listening_.stage();
  if (stage.motionSource() == MotionSource::None) return complete();

  active_ = true;
  worktop_.showHint(kTiltPage, Gesture::Tilt, &item, style.stream);
  stage.accelerated.connect(listening_, "tilt", [this, &item, style, complete](const Acceleration& reading) {
    // The bounds are exclusive: 0.5 starts the turn, 0.2 and 0.8 do not. Once it is under way,
    // only a reading below 0.3 matters, and that only if the style is undoable.
    if (!accVar_ && reading.x > kTiltFrom && reading.x < kTiltTo) {
      accVar_ = true;
      worktop_.hideHint();
      openWhileTipped(item, true);
      listening_.tween(item, style.seconds, {.rotation = -60}, complete);
    } else if (accVar_ && style.undoable && reading.x < kTiltFrom) {
      accVar_ = false;
      item.raise();
      openWhileTipped(item, false);
      listening_.tween(item, 1, {.rotation = 0});
      worktop_.showHint(kTiltPage, Gesture::Tilt, &item, style.stream);
    }
  });
}

void Pour::shake(Clip& item, Clip& station, Action poured) {
  active_ = true;
  Stage& stage = listening_.stage();
  if (stage.motionSource() == MotionSource::None) {
    // Ticks stand in for the further shakes, until `end`.
    listening_.eachTick([&station] { station.play(); });
    goIn(item, station);
    return poured();
  }

  item.rotation = -120;
  worktop_.showHint(kShakePage, Gesture::Shake, &item);
  stage.accelerated.connect(listening_, "shake",
                            [this, &item, &station, poured = std::move(poured)](const Acceleration& reading) mutable {
                              if (!completesShake(reading)) return;
                              goIn(item, station);
                              // Taken out before it is called, so it runs for the first completed
                              // shake alone; later ones just repeat `goIn`.
                              if (poured) std::exchange(poured, nullptr)();
                            });
}

void Pour::end() {
  listening_.clear();
  accVar_ = false;
  // When no gesture is awaited, a hint on show is left alone.
  if (std::exchange(active_, false)) worktop_.hideHint();
}

void Pour::goIn(Clip& item, Clip& station) {
  item.visible = false;
  // Undoes the turn of a tilt or the -120 of a shake, so the item is upright when next shown.
  item.rotation = 0;
  openWhileTipped(item, false);
  station.raise();
  station.play();
}

bool Pour::completesShake(const Acceleration& reading) {
  shake1_ |= reading.x > kJolt || reading.y < kJolt || reading.z < kJolt;
  shake2_ |= reading.x < -kJolt || reading.y < -kJolt || reading.z < -kJolt;
  // The halves may come in separate readings, since the flags outlast the call.
  if (!shake1_ || !shake2_) return false;
  shake1_ = shake2_ = false;
  return true;
}

}  // namespace saporia
