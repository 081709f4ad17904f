/*
 * Runs rounds of eating: `serve` drops the meter in and hands the dish to the bites, the last bite
 * leads to `offerMore`, and there the player starts another round through `eatAgain` or ends with
 * `finished_`. The meter and the button for another round are clips of the level, which have to be
 * in the scene, at their resting places, when this is constructed.
 */
#include "levels/decorate/servings.h"

#include "art/compose.h"
#include "levels/decorate/controls.h"

namespace saporia {
namespace {

constexpr double kAboveStageY = -200;
constexpr double kDropSeconds = 0.7;
constexpr double kPauseMs = 500;

}  // namespace

Servings::Servings(Level& level, Dish& dish, Bites& bites, Settings settings, Action finished)
    : level_(level),
      dish_(dish),
      bites_(bites),
      settings_(settings),
      finished_(std::move(finished)),
      meter_(level.clip("eat_loader")),
      eatAgainButton_(level.clip("eat_mcc")),
      meterHome_(meter_.position()),
      eatAgainHome_(eatAgainButton_.position()),
      offer_(level.stage()) {
  paintMeter();
}

// A small dish for each bite, which fades when that bite has been taken.
void Servings::paintMeter() {
  // Read before the painter takes over, as the board is the meter's own drawing.
  const Drawing board = meter_.drawing();
  const Drawing token = fitted(level_.assets().pantry.draw(level_.recipe().dish), 72, 62);
  meter_.setPainter([board, token, count = settings_.bites](int frame) {
    Drawing drawing = board;
    for (int bite = 1; bite <= count; ++bite) {
      // The tokens share a width of 320: with 4 bites they stand at -120, -40, 40 and 120. On
      // frame 3 the first two are faded.
      append(drawing, token, Matrix::placing({(bite - (count + 1) / 2.0) * 320 / count, 0}), bite < frame ? 0.2 : 1);
    }
    return drawing;
  });
}

void Servings::dropIn(Node& node, Point home) {
  // The meter was hidden after the last bite of the round before.
  node.visible = true;
  node.moveTo({home.x, kAboveStageY});
  level_.tween(node, kDropSeconds, {.y = home.y});
}

void Servings::serve() {
  dropIn(meter_, meterHome_);
  if (settings_.showsFace) level_.tween(level_.child("eat_mc"), 1, {.y = 138});
  const std::vector<Node*> wholeDish{&dish_.clip()};
  bites_.serve(settings_.onlyFood ? dish_.edible() : wholeDish, settings_.bites, [this](Point bite, bool last) {
    Clip& crumbs = level_.scene().addPrefab(level_.child("eat_cont"), "crumbs", "maskeatmcfinish");
    crumbs.moveTo(level_.toLocal(bite));
    crumbs.setScript([](Clip& clip, int frame) {
      // The crumbs rest on their last frame until `offerMore` clears them away.
      if (frame == clip.frameCount()) clip.stop();
    });
    meter_.nextFrame();
    if (!last) return;
    meter_.visible = false;
    level_.after(kPauseMs, [this] { offerMore(); });
  });
}

void Servings::offerMore() {
  level_.child("eat_cont").removeChildren();
  dropIn(eatAgainButton_, eatAgainHome_);
  level_.tween(level_.child("finish_btn"), 1, {.x = 1120});
  onPress(eatAgainButton_, offer_, [this] { eatAgain(); });
  onPress(level_.child("finish_btn"), offer_, [this] {
    endOffer();
    level_.after(kPauseMs, finished_);
  });
}

// The first press on either button disarms both.
void Servings::endOffer() {
  offer_.clear();
  level_.tween(eatAgainButton_, kDropSeconds, {.y = kAboveStageY});
  level_.tween(level_.child("finish_btn"), 1, {.x = 1500});
}

void Servings::eatAgain() {
  endOffer();
  meter_.gotoAndStop(1);
  bites_.clearHoles();
  level_.tween(dish_.group(), 0.2, {.alpha = 1});
  // The pause outlasts the fade of 0.2 seconds, so the group is fully back before the next round.
  level_.after(kPauseMs, [this] { serve(); });
}

}  // namespace saporia
