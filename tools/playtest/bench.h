// `playtest bench`: the automatic player cooks the recipes twice over in one run of the game, which is drawn and warmed
// as in the window, and the time of every frame is taken. docs/playtest.md says what each figure counts.
#pragma once

#include <iosfwd>

#include "host/headless_game.h"

namespace saporia {

struct BenchOptions {
  std::vector<int> recipes;  // empty for all
  int width = 1280;          // of the frame
  int height = 768;
};

// Prints `name value` lines. Throws `std::exception` if the player gets stuck.
void bench(const HeadlessSetup& setup, const BenchOptions& options, std::ostream& report);

}  // namespace saporia
