/*
 * Moves the knife as two nested clips: the outer one follows the pointer or flies, and the blade
 * inside rises and chops, so a stroke never disturbs the following. A pose is the outer clip's
 * frame, which a view passes on to the blade.
 */
#include "levels/cutting/knife.h"

namespace saporia::cutting {

Knife::Knife(Level& level, const std::string& prefab)
    : clip_(level.scene().addPrefab(level, "knife_mc", "knife")),
      blade_(level.scene().addPrefab(clip_, "blade", prefab)),
      following_(level.stage()) {
  clip_.moveTo(kPlace);
  blade_.effects.halos = {{.colour = {0x6B3A12, 0.3}, .blurX = 4, .blurY = 4, .offset = {6, 8}}};
  clip_.addView([&blade = blade_](Clip&, int pose) { blade.gotoAndStop(pose); });
}

// The pointer's position is turned into the parent's coordinates, in which the clip is placed.
void Knife::goToPointer() { clip_.moveTo(clip_.parent()->toLocal(clip_.stage().pointer().position())); }

void Knife::follow() {
  follows_ = true;
  clip_.stage().root().on(Pointer::Move, following_, "movefun", [this](PointerEvent&) { goToPointer(); });
}

void Knife::flyTo(Point point, double seconds, Action arrived) {
  clip_.tween(clip_, seconds, {.x = point.x, .y = point.y}, std::move(arrived));
}

void Knife::lift() {
  if (follows_) goToPointer();  // a finger, unlike a mouse, has not moved there first
  clip_.tween(blade_, 0.13, {.y = -45, .rotation = 12});
}

void Knife::chop() {
  // Lowering starts only when the chop has landed, 0.18 seconds in all.
  clip_.tween(blade_, 0.06, {.y = 28, .rotation = -7}, [this] { lower(); });
}

void Knife::lower() { clip_.tween(blade_, 0.12, {.y = 0, .rotation = 0}); }

}  // namespace saporia::cutting
