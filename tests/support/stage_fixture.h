// A stage for tests that need no fonts, pictures or window, with shorthands for what a host would feed it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "stage/stage.h"

namespace saporia {

// Every byte of a text is half its size wide, and a line is 1.25 times its size high.
class FakeTextMeasurer : public TextMeasurer {
 public:
  TextMetrics measure(const Text& text) override {
    const double width = static_cast<double>(text.text.size()) * text.style.size / 2;
    const bool wraps = text.style.wrap && text.box.width > 0 && width > text.box.width;
    const int lines = wraps ? static_cast<int>(std::ceil(width / text.box.width)) : 1;
    return {wraps ? text.box.width : width, lines * text.style.size * 1.25, lines};
  }
  // As if the text were one line from the left.
  Rect locate(const Text& text, std::size_t first, std::size_t last) override {
    const double size = text.style.size;
    return {text.box.x + static_cast<double>(first) * size / 2, text.box.y, static_cast<double>(last - first) * size / 2, size * 1.25};
  }
};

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
