#include "steps/step_fixture.h"

namespace saporia {
namespace {

// The mortar's last stage runs to the stop frame by itself, so the next move takes it past that frame.
TEST_F(StepTest, MashingEndsEvenAfterAPauseInItsLastStage) {
  open(15, 3);
  pick("item1");
  for (int stroke = 0; stroke < 100 && part("bowl.bowl").frame() < 78; ++stroke) move({530.0 + stroke % 2 * 30, 370});
  ASSERT_TRUE(reaches("bowl.bowl", 83));
  ASSERT_TRUE(part("objj").showing());

  move({545, 370});
  EXPECT_FALSE(part("objj").showing());
  EXPECT_TRUE(tickUntil([&] { return whereabouts().level == 4; }));
}

}  // namespace
}  // namespace saporia
