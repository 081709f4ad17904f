// The whole game at a recipe's shopping level, with shorthands for its shelf.
#pragma once

#include <gmock/gmock.h>

#include "levels/shopping/shelf.h"
#include "support/game_fixture.h"

namespace saporia {

class ShoppingTest : public GameTest {
 protected:
  // Opens the level, and returns how many ticks pass until its shelf takes presses.
  int enterShop(int recipe) {
    open(recipe, 1);
    return ticksUntil([this] { return item(1).listens(Pointer::Press); });
  }

  int ticksUntil(const std::function<bool()>& condition) {
    const long began = stage().ticks();
    EXPECT_TRUE(tickUntil(condition));
    return static_cast<int>(stage().ticks() - began);
  }

  // Until the level asks to end; the curtain first moves three ticks after that.
  int ticksUntilEnd() {
    const double raised = node("screen_mc").y;
    return ticksUntil([this, raised] { return node("screen_mc").y > raised; }) - 3;
  }

  Node& item(int number) { return node<Shelf>("bgClip.store").item(number); }
  bool blocked() { return showing("bgClip.stop_mc"); }

  // Returns the sounds that the tap makes.
  std::string soundOfTap(Point point) {
    recorder().takeEvents();
    tap(point);
    std::string heard;
    for (const std::string& sound : sounds()) heard += sound;
    return heard;
  }
  std::string tapItem(int number) { return soundOfTap(item(number).bounds().centre()); }

  // Taps each item and waits for it to land.
  void buy(std::initializer_list<int> numbers) {
    for (const int number : numbers) {
      tapItem(number);
      ASSERT_TRUE(tickUntil([&] { return !item(number).visible; }, 31)) << "item " << number;
    }
  }
};

}  // namespace saporia
