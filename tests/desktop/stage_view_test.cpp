#include "desktop/stage_view.h"

#include <gtest/gtest.h>

namespace saporia {
namespace {

TEST(StageView, KeepsTheStageShapeInAWindowAndFillsTheScreen) {
  struct Case {
    Point size;
    bool fillsScreen;
    Rect area;
  };
  const Case cases[] = {
      {{1280, 768}, false, {0, 0, 1280, 768}},
      {{640, 576}, false, {0, 96, 640, 384}},      // too high: bars above and below
      {{1000, 300}, false, {250, 0, 500, 300}},    // too wide: bars at the sides
      {{1920, 1080}, false, {60, 0, 1800, 1080}},  // a window as large as a wide screen
      {{1920, 1080}, true, {0, 0, 1920, 1080}},    // full screen stretches the stage over all of it
      {{1024, 768}, true, {0, 0, 1024, 768}},
      {{0, 0}, false, {0, 0.2, 1, 0.6}},  // a window that has no size yet
  };
  for (const Case& each : cases) {
    const Rect area = StageView(each.size, each.fillsScreen).area();
    SCOPED_TRACE(testing::Message() << each.size.x << "x" << each.size.y << (each.fillsScreen ? " full" : ""));
    EXPECT_NEAR(area.x, each.area.x, 1e-9);
    EXPECT_NEAR(area.y, each.area.y, 1e-9);
    EXPECT_NEAR(area.width, each.area.width, 1e-9);
    EXPECT_NEAR(area.height, each.area.height, 1e-9);
    if (!each.fillsScreen) {
      EXPECT_NEAR(area.width / area.height, kStageBox.width / kStageBox.height, 1e-9);
    }
  }
}

TEST(StageView, MapsThePictureToTheStageAndABarToTheNearestEdge) {
  const StageView view({640, 576}, false);  // the stage is 640 by 384, 96 down
  EXPECT_EQ(view.toStage({320, 288}), (Point{640, 384}));
  EXPECT_EQ(view.toStage({100, 196}), (Point{200, 200}));
  EXPECT_EQ(view.toStage({100, 20}), (Point{200, 0}));      // on the upper bar
  EXPECT_EQ(view.toStage({700, 560}), (Point{1280, 768}));  // on the lower bar and beyond the window
  EXPECT_EQ(view.toStage({-5, 96}), (Point{0, 0}));

  const StageView stretched({1920, 1080}, true);
  EXPECT_EQ(stretched.toStage({960, 540}), (Point{640, 384}));
  EXPECT_EQ(stretched.toStage({1920, 1080}), (Point{1280, 768}));
}

}  // namespace
}  // namespace saporia
