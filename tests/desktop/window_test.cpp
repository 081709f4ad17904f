/*
 * Shows a tomato on a table in a real window, works the window with xdotool and checks single
 * pixels of the virtual display. The script of each test runs in a second thread, because it
 * blocks until a colour appears that the loop in the main thread has yet to draw. The scripts
 * touch only the display; the stage is left to the loop, and its state is read after run has
 * returned.
 */
#include <functional>
#include <future>

#include "desktop/main_loop.h"
#include "support/stage_fixture.h"
#include "support/virtual_display.h"

namespace saporia {
namespace {

class WindowTest : public StageTest {
 protected:
  static constexpr std::uint32_t kTable = 0x2040C0, kTomato = 0xE03020, kBar = 0x000000;

  WindowTest() {
    root.setDrawing({{Shape{.box = kStageBox, .fill = {kTable}}}});
    tomato.setDrawing({{Shape{.box = Rect::around({}, 100, 100), .fill = {kTomato}}}});
    tomato.moveTo({200, 200});
    tomato.on(Pointer::Press, tomato, "pick", [&](PointerEvent&) { stage.pointer().startDrag(tomato); });
    tomato.on(Pointer::Release, tomato, "drop", [&](PointerEvent&) { stage.pointer().stopDrag(); });
  }

  // Runs the window's loop until `play` has returned.
  void run(Window& window, const std::function<void()>& play) {
    // A deferred task would never report ready, and the loop would not end.
    auto player = std::async(std::launch::async, play);
    const Sensor sensor;
    MainLoop(window, sensor, stage).run([&] {
      stage.tick();
      if (player.wait_for(std::chrono::seconds(0)) == std::future_status::ready) stage.exit();
    });
    // Passes on an exception thrown in the script.
    player.get();
  }

  Node& tomato = root.make("tomato");
};

bool shows(const VirtualDisplay& display, int x, int y, std::uint32_t colour) {
  return eventually([&] { return display.colourAt(x, y) == colour; });
}

TEST_F(WindowTest, ARealDragMovesThePictureInAWindowThatKeepsTheStageShape) {
  const VirtualDisplay display(1280, 768);
  Window window(false);
  run(window, [&] {
    EXPECT_TRUE(shows(display, 200, 200, kTomato));
    // Half as wide and three quarters as high: the stage is 640 by 384, between bars 96 high.
    display.xdotool("search --name Saporia windowsize 640 576");
    EXPECT_TRUE(shows(display, 100, 196, kTomato));
    EXPECT_TRUE(shows(display, 320, 40, kBar));
    EXPECT_TRUE(shows(display, 320, 530, kBar));
    // The tomato is taken at its centre and dropped at 500, 396, which on the stage is 2 * 500 =
    // 1000 and 2 * (396 - 96) = 600. The last move, after the button is up, shows that it no
    // longer follows the pointer.
    display.xdotool("mousemove 100 196 mousedown 1 mousemove 300 300 mousemove 500 396 mouseup 1 mousemove 9 9");
    EXPECT_TRUE(shows(display, 100, 196, kTable));
    EXPECT_TRUE(shows(display, 500, 396, kTomato));
  });
  EXPECT_EQ(tomato.position(), (Point{1000, 600}));
}

TEST_F(WindowTest, FullScreenStretchesTheStageOverAWideScreenAndAltEnterLeavesIt) {
  const VirtualDisplay display(1600, 768);
  Window window(true);
  run(window, [&] {
    EXPECT_TRUE(shows(display, 250, 200, kTomato));  // a quarter wider than the stage
    EXPECT_TRUE(shows(display, 2, 2, kTable));
    EXPECT_TRUE(shows(display, 1597, 765, kTable));
    display.xdotool("search --name Saporia key --window %1 alt+Return");
    // A window of the stage's size, in the middle; made wider, it shows bars at its sides.
    EXPECT_TRUE(shows(display, 360, 200, kTomato));
    display.xdotool("search --name Saporia windowsize 1280 576");
    // The stage is now 960 by 576, which leaves 160 on each side. As the window begins at 160, the
    // bars cover 160 to 320 and 1280 to 1440.
    EXPECT_TRUE(shows(display, 200, 300, kBar));
    EXPECT_TRUE(shows(display, 1400, 300, kBar));
    EXPECT_TRUE(shows(display, 330, 300, kTable));
  });
}

}  // namespace
}  // namespace saporia
