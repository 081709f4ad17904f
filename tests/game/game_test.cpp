#include "support/game_fixture.h"

namespace saporia {
namespace {

TEST_F(GameTest, AllContentLoads) {
  start();
  host().game().checkContent();
}

}  // namespace
}  // namespace saporia
