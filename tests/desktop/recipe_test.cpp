#include <gmock/gmock.h>

#include "content/asset_directory.h"
#include "desktop/main_loop.h"
#include "playtest/player/player.h"
#include "support/virtual_display.h"

namespace saporia {
namespace {

// The game in the real window and its loop. The player's pointer is that of the X server, and the game stands still
// until each event has come through, so the load on the machine changes nothing.
class WindowedGame : public HeadlessGame {
 public:
  explicit WindowedGame(const HeadlessSetup& setup) : HeadlessGame(setup) {
    start();
    loop_.emplace(window_, sensor_, stage(), kHurriedTicksPerSecond);
  }

  void tick() override {
    while (!stage().exited() && !loop_->turn([this] { HeadlessGame::tick(); })) continue;
  }
  void press(Point point) override {
    move(point);
    send("mousedown 1", [this] { return stage().pointer().isDown(); });
  }
  void move(Point point) override {
    send("mousemove " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y)),
         [&] { return stage().pointer().position() == point; });
  }
  void release() override {
    send("mouseup 1", [this] { return !stage().pointer().isDown(); });
  }
  // Without a sensor, dragging to one side leans the device that way.
  void accelerate(double x, double /*y*/, double /*z*/) override {
    constexpr Point kBareWall{640, 20};
    if (x == 0) return release();
    if (!stage().pointer().isDown()) press(kBareWall);
    move(kBareWall + Point{std::copysign(100, x), 0});
  }

  // Whether the X server's screen comes to show just what a fresh renderer draws.
  bool screenShowsTheStage() {
    Renderer fresh;
    fresh.draw(stage().root());
    return holdUntil([&] { return std::ranges::equal(display_.picture().pixels, fresh.pixels()); });
  }

 private:
  static constexpr int kHurriedTicksPerSecond = 1000;

  bool holdUntil(const std::function<bool()>& condition) {
    return eventually([&] {
      loop_->turn([] {});
      return condition();
    });
  }

  void send(const std::string& command, const std::function<bool()>& arrived) {
    if (arrived()) return;
    display_.xdotool(command);
    if (!holdUntil(arrived)) throw std::runtime_error(command + " never reached the stage");
  }

  VirtualDisplay display_{1280, 768};
  Window window_{false};
  Sensor sensor_;
  std::optional<MainLoop> loop_;
};

TEST(RecipeInTheWindow, IsCookedFromLaunchToTheStartPageByRealPointerEventsAlone) {
  constexpr int kRecipe = 1;
  constexpr long kTicksPerScreen = 2 * 60 * kTicksPerSecond;
  const TemporaryDirectory data;
  const auto assets = std::make_shared<const Assets>(findAssetDirectory());
  WindowedGame game({Settings{}, data.path(), assets, 1, [](Log::Severity severity, const std::string& line) {
                       EXPECT_NE(severity, Log::Severity::Error) << line;
                     }});
  Onlooker nobody;
  Player player(game, {kRecipe}, nobody);

  int levelsFinished = 0;
  while (levelsFinished == 0 || game.whereabouts().screen != "startpage") {
    const Whereabouts at = game.whereabouts();
    SCOPED_TRACE(at.screen + ", level " + std::to_string(at.level));
    ASSERT_EQ(player.play(kTicksPerScreen), std::nullopt);
    ASSERT_TRUE(game.screenShowsTheStage());
    if (at.level > 0) {
      ASSERT_EQ(at, (Whereabouts{"gamepage", kRecipe, ++levelsFinished}));
    }
  }
  EXPECT_EQ(levelsFinished, assets->recipe(kRecipe).levelCount);
  EXPECT_THAT(game.recorder().names(TraceEvent::Kind::Input), testing::IsEmpty()) << "input went round the window";
}

}  // namespace
}  // namespace saporia
