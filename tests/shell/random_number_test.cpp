/*
 * Checks the contents and the bias of shuffled number runs over many draws.
 */
#include "levels/random_number.h"

#include <gmock/gmock.h>

namespace saporia {
namespace {

TEST(RandomNumberTest, ARunHoldsEachNumberOnceAndItsEndsComeFirstHalfAsOften) {
  Random random(1);
  EXPECT_THAT(generateRandom(random, 5, 4), testing::IsEmpty());
  std::map<int, int> firsts;
  for (int draw = 0; draw < 1000; ++draw) {
    const std::vector<int> run = generateRandom(random, 31, 33);
    ASSERT_THAT(run, testing::UnorderedElementsAre(31, 32, 33));
    ++firsts[run.front()];
  }
  // Expected shares are a quarter, a half and a quarter, so 250, 500 and 250 of 1000 draws.
  EXPECT_NEAR(firsts[31], 250, 50);
  EXPECT_NEAR(firsts[32], 500, 50);
}

}  // namespace
}  // namespace saporia
