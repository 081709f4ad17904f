#include "levels/cutting/peel_level.h"

namespace saporia::cutting {
namespace {

constexpr Point kToolPlace{1083, 350};
constexpr int kHintPage = 3;

}  // namespace

PeelLevel::PeelLevel(const LevelSetup& setup, const Plan& plan) : CuttingLevel(setup, plan) {
  showFood(board_);
  knife_.clip().moveTo(kToolPlace + Point{300, 0});
  bringTool();
}

void PeelLevel::bringTool() {
  knife_.flyTo(kToolPlace, 0.5, [this] { offerKnife(); });
}

void PeelLevel::pickUp() {
  stage().scheduler().killTweens(knife_.clip());  // caught on its way in, it is not offered again
  CuttingLevel::pickUp();
  if (!peeled()) knife_.show(KnifePose::Resting);
}

void PeelLevel::released() {
  if (!peeled()) return peel();
  stroke(board_);
  if (board_.frame() < food().done) return;
  knife_.show(KnifePose::Second);
  end();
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
