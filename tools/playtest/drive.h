// `playtest drive`: one command a line in, one line of JSON out (docs/playtest.md).
#pragma once

#include <iosfwd>

#include "host/headless_game.h"

namespace saporia {

// Launches the game and answers commands until their end. Throws `ContentError` if the game cannot start.
void drive(const HeadlessSetup& setup, std::istream& commands, std::ostream& answers);

}  // namespace saporia
