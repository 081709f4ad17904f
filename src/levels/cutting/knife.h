// The level's `knife_mc`: its poses, how it follows the pointer, and how it rises and chops.
#pragma once

#include "levels/cutting/plan.h"
#include "levels/level.h"

namespace saporia::cutting {

class Knife {
 public:
  // Where it lies at the start.
  static constexpr Point kPlace{1110, 390};

  Knife(Level& level, const std::string& prefab);

  Clip& clip() const { return clip_; }
  KnifePose pose() const { return static_cast<KnifePose>(clip_.frame()); }
  void show(KnifePose pose) { clip_.gotoAndStop(static_cast<int>(pose)); }
  bool canBePickedUp() const { return pose() == KnifePose::Resting || pose() == KnifePose::Second; }

  void follow();
  void stopFollowing() {
    following_.clear();
    follows_ = false;
  }
  void flyTo(Point point, double seconds, Action arrived = {});

  // A stroke begins: the knife comes to the finger, if it follows it, and is raised, fully by the time that a
  // release would cut.
  void lift();
  void chop();
  // Lowers it without a chop.
  void lower();

 private:
  void goToPointer();

  Clip& clip_;
  Clip& blade_;
  Scope following_;
  bool follows_ = false;
};

}  // namespace saporia::cutting
