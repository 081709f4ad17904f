// `playtest play`: the automatic player cooks whole recipes, each from a launch of its own, and reports every level.
// After a level that fails, or is missing, it goes straight to the next.
#pragma once

#include <iosfwd>

#include "host/headless_game.h"

namespace saporia {

struct PlayOptions {
  std::vector<int> recipes;  // empty for all
  std::optional<int> level;  // only this one, opened directly
  bool touch = false;
  std::optional<std::uint64_t> monkeySeed;
  std::string shotsDirectory;  // empty for none
  std::string traceFile;       // likewise
};

// Tells whether every level was finished. Throws `std::exception` for bad content or a file that cannot be written.
bool play(const HeadlessSetup& setup, const PlayOptions& options, std::ostream& report);

}  // namespace saporia
