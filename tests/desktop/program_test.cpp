/*
 * Starts the real program as a child process and judges it by its exit code, its output and the
 * pixels on a virtual display. A child inherits the environment as it is when it starts, so the
 * fixture's constructor prepares that first. For the press on Play, a headless game takes the same
 * step alongside and supplies the picture to expect.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "support/game_fixture.h"
#include "support/virtual_display.h"

namespace saporia {
namespace {

using testing::HasSubstr;

// Runs build/saporia for a user with an empty home, no display and no audio device. The headless game of the
// fixture tells what the window should show.
class ProgramTest : public GameTest {
 protected:
  ProgramTest() {
    // Without this a child could open its window on the desktop of whoever runs the tests, and the
    // refusal for want of a display would not come.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
      setenv(name, home.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  }

  static void expectRefusal(std::vector<std::string> arguments, const std::string& complaint) {
    arguments.insert(arguments.begin(), SAPORIA_PROGRAM);
    ChildProcess game(arguments);
    EXPECT_EQ(game.wait(), 1) << complaint;
    // The pattern has to match the whole output, so a second line fails the test.
    EXPECT_THAT(game.output(), AllOf(testing::MatchesRegex("saporia: [^\n]*\n"), HasSubstr(complaint)));
  }

  // All but what is animated has to match.
  bool comesToShow(const VirtualDisplay& display, const std::string& screen) {
    if (!tickUntil([&] { return whereabouts().screen == screen; })) return false;
    tick(3 * kTicksPerSecond);
    const auto expected = host().draw().pixels();
    return eventually([&] {
      // Counts the pixels that are equal in both pictures; at 1280 by 768 more than 737280 of
      // 983040 must agree. The display needs at least as many pixels as the headless picture,
      // because the count runs to the end of the latter.
      const long equal = std::inner_product(expected.begin(), expected.end(), display.picture().pixels.begin(), 0L,
                                            std::plus(), std::equal_to());
      return equal > std::ssize(expected) * 3 / 4;
    });
  }

  ScratchDirectory home;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
  for (const auto& [option, answer] : {std::pair("--help", "--data-dir"), std::pair("--version", "saporia 1.")}) {
    ChildProcess game({SAPORIA_PROGRAM, option});
    EXPECT_EQ(game.wait(), 0);
    EXPECT_THAT(game.output(), HasSubstr(answer));
  }
}

TEST_F(ProgramTest, WhatKeepsItFromStartingGetsOneClearLine) {
  expectRefusal({"--sideways"}, "--sideways");
  expectRefusal({"--set", "adverts=lots"}, "adverts");
  expectRefusal({"--settings", "/no/such.yaml"}, "/no/such.yaml");
  expectRefusal({}, "no display");
  // The home is also the configuration directory, so the program finds this file unasked. It is
  // written last because it would spoil the earlier starts.
  home.write("saporia/settings.yaml", "adverts: off\ncolour: blue\n");
  expectRefusal({}, "settings.yaml:2");
}

TEST_F(ProgramTest, FillsTheScreenPlaysWithoutSoundLeavesFullScreenAndEndsCleanly) {
  const VirtualDisplay display(1600, 900);
  ChildProcess game({SAPORIA_PROGRAM});
  const auto cornerIsLit = [&] { return display.colourAt(1590, 890) != 0; };
  ASSERT_TRUE(eventually(cornerIsLit)) << game.output();

  display.xdotool("mousemove 800 100 search --name Saporia windowfocus --sync key alt+Return");
  // The window is now 1280 by 768 in the middle of the screen and ends at 1440 by 834, so the
  // second point is just inside it and the corner outside.
  EXPECT_TRUE(eventually([&] { return !cornerIsLit() && display.colourAt(1430, 825) != 0; }));
  EXPECT_EQ(game.terminate(), 0) << game.output();
  EXPECT_THAT(game.output(), HasSubstr("[Audio] playing without sound"));
}

TEST_F(ProgramTest, ARealPressOnPlayOpensTheRecipes) {
  const VirtualDisplay display(1280, 768);
  ChildProcess game({SAPORIA_PROGRAM, "--windowed", "--set", "language=en"});
  start();
  ASSERT_TRUE(comesToShow(display, "startpage")) << game.output();

  const Point play = centreOf("play_btn");
  // The headless game has to go to the recipes too, or there would be no picture to compare with.
  tap(play);
  display.xdotool("mousemove " + std::to_string(std::lround(play.x)) + " " + std::to_string(std::lround(play.y)) +
                  " click 1");
  EXPECT_TRUE(comesToShow(display, "selectpage")) << game.output();
}

}  // namespace
}  // namespace saporia
