/*
 * Fills a histogram with 97 quick times and three slow ones, so the 99th of 100 is 20 and the
 * largest stays exactly 4000.
 */
#include <gtest/gtest.h>

#include "playtest/timed_game.h"

namespace saporia {
namespace {

TEST(Histogram, GivesQuantilesToItsStepAndKeepsTimesBeyondItsRange) {
  Histogram times;
  for (int count = 0; count < 97; ++count) times.add(1.234);
  for (const double slow : {8.0, 20.0, 4000.0}) times.add(slow);
  EXPECT_NEAR(times.quantile(0.5), 1.234, 0.011);
  EXPECT_NEAR(times.quantile(0.99), 20, 0.011);
  EXPECT_EQ(times.quantile(1), 4000);
  EXPECT_EQ(times.max(), 4000);
}

}  // namespace
}  // namespace saporia
