#include "levels/decorate/bites.h"

namespace saporia {
namespace {

constexpr double kBiteRadius = 40;
constexpr const char* kBiteSounds[] = {"eat1", "eat2", "eat3"};
// The hand goes round the edge of the food, where a hole looks like a bite.
constexpr Point kHintedBites[] = {{0.86, 0.64}, {0.14, 0.6}, {0.62, 0.2}, {0.4, 0.8}};

}  // namespace

Bites::Bites(Level& level, Dish& dish, bool nestedHint)
    : level_(level),
      dish_(dish),
      hint_(level.scene().addPrefab(level, "hint_ani", nestedHint ? "nested-eat-hint" : "eat-hint")),
      hand_(nestedHint ? hint_.clip("tray6_mc.icecone.bh.cone1") : hint_),
      serving_(level.stage()) {
  hideHint();
  hand_.setScript([](Clip& hand, int frame) {
    if (frame == hand.frameCount()) hand.gotoAndPlay(2);  // frame 1 is blank
  });
}

void Bites::serve(const std::vector<Node*>& targets, int count, const Bitten& bitten) {
  cout_ = 0;
  hint_.moveTo(dish_.onFood(kHintedBites[0]));
  hint_.visible = true;
  hand_.gotoAndPlay(2);
  for (Node* target : targets) {
    target->on(Pointer::Press, serving_, "bite", [this, count, bitten](PointerEvent& press) {
      bite(press.position);
      if (cout_ == count) endServing();
      bitten(press.position, cout_ == count);
    });
  }
}

void Bites::bite(Point onStage) {
  level_.host().playSound(kBiteSounds[std::min<std::size_t>(cout_++, std::size(kBiteSounds) - 1)]);
  // One bite looks the same on the food and on what lies on it.
  const auto look = static_cast<std::uint32_t>(level_.stage().random().below(1 << 30));
  for (Node* food : dish_.edible()) food->effects.holes.push_back({food->toLocal(onStage), kBiteRadius, look});
  hint_.moveTo(dish_.onFood(kHintedBites[cout_ % std::size(kHintedBites)]));
}

void Bites::endServing() {
  serving_.clear();
  dish_.group().alpha = 0;
  level_.tween(level_.child("eat_mc"), 1, {.y = -500});
  if (&hand_ != &hint_) return;  // one deep inside the hint taps on beside eat-again and finish
  hand_.gotoAndStop(1);
  hideHint();
}

void Bites::clearHoles() {
  for (Node* food : dish_.edible()) food->effects.holes.clear();
}

}  // namespace saporia
