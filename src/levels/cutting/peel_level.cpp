/*
 * Runs one food through peeling and then cutting, with the board's frame deciding what a release
 * does. Until the peel stretch has ended, a release leads to `peel`, whose hold brings the tool in
 * again when it completes. Later releases make strokes, until one finds the board at the done
 * frame and ends the level.
 */
#include "levels/cutting/peel_level.h"

namespace saporia::cutting {
namespace {

constexpr Point kToolPlace{1083, 350};
constexpr int kHintPage = 3;
constexpr int kStrokesFrom = 30;  // the first board frame on which a release can cut

}  // namespace

PeelLevel::PeelLevel(const LevelSetup& setup, const Plan& plan) : CuttingLevel(setup, plan) {
  showFood(board_);
  // Starts at x 1383, so that the flight in `bringTool` has 300 to cross.
  knife_.clip().moveTo(kToolPlace + Point{300, 0});
  bringTool();
}

void PeelLevel::bringTool() {
  knife_.flyTo(kToolPlace, 0.5, [this] { offerKnife(); });
}

void PeelLevel::pickUp() {
  CuttingLevel::pickUp();
  if (!peeled()) knife_.show(KnifePose::Resting);
}

void PeelLevel::released() {
  if (board_.frame() >= kStrokesFrom) {
    stroke(board_);
    if (board_.frame() >= food().done) {
      knife_.show(KnifePose::Second);
      return end();
    }
  }
  if (!peeled()) peel();
}

void PeelLevel::peel() {
  board_.nextFrame();
  knife_.show(KnifePose::Third);
  knife_.lower();
  knife_.clip().x = 1600;
  holdUntil(board_, food().stretch(Work::Peel).to, kHintPage, "peelingpotato", [this] {
    guide_->visible = false;
    knife_.show(KnifePose::Second);
    withdrawKnife();
    bringTool();
  });
}

}  // namespace saporia::cutting
