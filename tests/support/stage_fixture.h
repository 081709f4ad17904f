// A stage for tests that need no fonts, pictures or window, with shorthands for what a host would feed it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "stage/stage.h"
#include "support/fake_text_measurer.h"

namespace saporia {

// A test fails if the game logs an error, unless it sets `expectedErrors`.
class StageTest : public testing::Test {
 protected:
  explicit StageTest(MotionSource motion = MotionSource::None) : stage(log, measurer, 1, motion) {}

  void TearDown() override { EXPECT_EQ(log.errorCount(), expectedErrors) << log.lastError(); }

  void tick(int count = 1) {
    for (int done = 0; done < count; ++done) stage.tick();
  }
  void tap(Point point) {
    stage.press(point);
    stage.release();
  }
  // A node that draws nothing and takes up `box`.
  static Node& addBox(Node& parent, std::string name, Rect box) {
    Node& node = parent.make(std::move(name));
    node.box = box;
    return node;
  }

  Log log;
  FakeTextMeasurer measurer;
  Stage stage;
  Node& root = stage.root();
  int expectedErrors = 0;
};

}  // namespace saporia
