// The last level of a recipe inside the real shell, with adverts that do what the test tells them to.
#pragma once

#include "game/level_factory.h"
#include "shell/shell_fixture.h"

namespace saporia {

class DecorateTest : public ShellTest {
 protected:
  static constexpr int kSlide = 16;  // ticks

  void open(int recipe) {
    if (!shell) launch();
    shell->open(recipe, assets.recipe(recipe).levelCount);
    tick(80);
  }

  Node& part(const std::string& path) { return shell->bgClip()->child(path); }
  int frameOf(const std::string& path) { return shell->bgClip()->clip(path).frame(); }
  Point centreOf(const std::string& path) { return part(path).bounds().centre(); }
  void touch(const std::string& path) { tap(centreOf(path)); }
  void drag(const std::string& path, Point to) {
    stage.press(centreOf(path));
    stage.move(to);
    stage.release();
  }
  std::vector<std::string> sounds() { return recorder.names(TraceEvent::Kind::Sound); }

  std::unique_ptr<Level> makeLevel(HostServices& host, int recipe, int number) override {
    return loadLevel(stage, host, assets, recipe, number);
  }
};

}  // namespace saporia
