// The whole game with shorthands for playing a cooking step by hand.
#pragma once

#include "support/game_fixture.h"

namespace saporia {

class StepTest : public GameTest {
 protected:
  static constexpr Point kNowhere{1200, 250};

  Clip& part(const std::string& path) { return clip("bgClip." + path); }
  Node* carried() { return stage().pointer().dragged(); }
  bool offered(const std::string& name) { return part(name).showing() && part(name).listens(Pointer::Press); }

  // Waits until the node takes presses, and presses it.
  void pick(const std::string& name) {
    ASSERT_TRUE(tickUntil([&] { return offered(name); })) << name << " was never offered";
    press(centreOf("bgClip." + name));
  }
  void dropAt(Point point) {
    if (!stage().pointer().isDown()) press(stage().pointer().position());
    move(point);
    release();
  }
  void bring(const std::string& item, const std::string& target = "bowl") {
    pick(item);
    dropAt(centreOf("bgClip." + target));
  }
  void read(double x, double y = 0, double z = 1, int ticks = 1) {
    host().accelerate(x, y, z);
    tick(ticks);
    host().accelerate(0, 0, 1);
  }
  [[nodiscard]] bool reaches(const std::string& path, int frame) {
    return tickUntil([&] { return part(path).frame() == frame; });
  }
};

}  // namespace saporia
