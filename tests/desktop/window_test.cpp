#include <future>

#include "desktop/main_loop.h"
#include "support/stage_fixture.h"
#include "support/virtual_display.h"

namespace saporia {
namespace {

using WindowTest = StageTest;

TEST_F(WindowTest, ARealDragMovesThePictureInAStretchedWindow) {
  constexpr std::uint32_t kTable = 0x2040C0, kTomato = 0xE03020;
  root.setDrawing({{Shape{.box = kStageBox, .fill = {kTable}}}});
  Node& tomato = root.make("tomato");
  tomato.setDrawing({{Shape{.box = Rect::around({}, 100, 100), .fill = {kTomato}}}});
  tomato.moveTo({200, 200});
  tomato.on(Pointer::Press, tomato, "pick", [&](PointerEvent&) { stage.pointer().startDrag(tomato); });
  tomato.on(Pointer::Release, tomato, "drop", [&](PointerEvent&) { stage.pointer().stopDrag(); });

  const VirtualDisplay display(1280, 768);
  Window window(false);
  const auto shows = [&](int x, int y, std::uint32_t colour) {
    return eventually([&] { return display.colourAt(x, y) == colour; });
  };
  auto player = std::async(std::launch::async, [&] {
    EXPECT_TRUE(shows(200, 200, kTomato));
    display.xdotool("search --name Saporia windowsize 640 576");  // half as wide, three quarters as high
    EXPECT_TRUE(shows(100, 150, kTomato));
    display.xdotool("mousemove 100 150 mousedown 1 mousemove 300 300 mousemove 500 450 mouseup 1 mousemove 9 9");
    EXPECT_TRUE(shows(100, 150, kTable));
    EXPECT_TRUE(shows(500, 450, kTomato));
  });
  const Sensor sensor;
  MainLoop(window, sensor, stage).run([&] {
    stage.tick();
    if (player.wait_for(std::chrono::seconds(0)) == std::future_status::ready) stage.exit();
  });
  player.get();
  EXPECT_EQ(tomato.position(), (Point{1000, 600}));
}

}  // namespace
}  // namespace saporia
