#include "steps/step_fixture.h"

namespace saporia {
namespace {

// The mortar is swiped three times; a fourth swipe must not run it ahead of the ginger that comes next.
TEST_F(StepTest, ASwipeCountsOnlyWhileTheStationAsksForOne) {
  const auto swipe = [this] {
    const Point middle = centreOf("bgClip.bowl.hit");
    press(middle);
    for (int step = 1; step <= 3; ++step) move(middle + Point{20.0 * step, 0});
    release();
  };
  open(14, 3);
  bring("item1");
  for (const char* poured : {"item2", "item3"}) {
    bring(poured);
    read(0.5, 0, 1, 40);
  }
  bring("item4");
  for (const int frame : {52, 64, 76}) {
    ASSERT_TRUE(reaches("bowl", frame));
    tick(2);
    swipe();
  }
  ASSERT_TRUE(tickUntil([&] { return offered("item5"); }));

  swipe();
  tick(10);
  EXPECT_EQ(part("bowl").frame(), 94);
}

}  // namespace
}  // namespace saporia
