#include <gmock/gmock.h>

#include "support/scratch_directory.h"
#include "support/virtual_display.h"

namespace saporia {
namespace {

using testing::HasSubstr;

// Runs build/saporia for a user with an empty home, no display and no audio device.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
      setenv(name, home.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  }

  static void expectRefusal(std::vector<std::string> arguments, const std::string& complaint) {
    arguments.insert(arguments.begin(), SAPORIA_PROGRAM);
    ChildProcess game(arguments);
    EXPECT_EQ(game.wait(), 1) << complaint;
    EXPECT_THAT(game.output(), AllOf(testing::MatchesRegex("saporia: [^\n]*\n"), HasSubstr(complaint)));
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
  home.write("saporia/settings.yaml", "adverts: off\ncolour: blue\n");
  expectRefusal({}, "settings.yaml:2");
}

}  // namespace
}  // namespace saporia
