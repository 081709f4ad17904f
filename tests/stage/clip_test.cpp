/*
 * Pins down when a clip changes frame and when the actions of a frame run. Most tests build a clip
 * with addClip(), which writes each frame entered into `entered`, then move it by ticks or jumps
 * and compare the list. The order of that list is the point: it shows frames run twice, skipped or
 * run too early.
 */
#include <gmock/gmock.h>

#include "support/stage_fixture.h"

namespace saporia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClipTest : public StageTest {
 protected:
  // A clip that notes each frame whose actions run, and then runs `actions`.
  Clip& addClip(Node& parent, int frames, Clip::FrameHandler actions = {}) {
    Clip& clip = parent.make<Clip>("clip", frames);
    // The frame is noted before its actions run, so if an action jumps on, the outer frame still
    // comes first in the list.
    clip.setScript([this, actions](Clip& self, int frame) {
      entered.push_back(frame);
      if (actions) actions(self, frame);
    });
    return clip;
  }

  std::vector<int> entered;
};

TEST_F(ClipTest, StandsUntilPlayedThenMovesOneFrameATickAndWraps) {
  Clip& clip = addClip(root, 3);
  tick(2);
  EXPECT_THAT(entered, ElementsAre(1));
  clip.play();
  tick(4);
  EXPECT_THAT(entered, ElementsAre(1, 2, 3, 1, 2));
}

TEST_F(ClipTest, AOneFrameClipNeverReentersItsFrame) {
  addClip(root, 1).play();
  tick(3);
  EXPECT_THAT(entered, ElementsAre(1));
}

TEST_F(ClipTest, JumpsAndStepsStopAtTheEndsAndRunAFrameOncePerVisit) {
  Clip& clip = addClip(root, 5);
  // 99 is cut to 5, the last frame. The next two calls stay on 5 and do not run it again, and -3
  // is cut to 1, so the list is 5, 1.
  clip.gotoAndStop(99);
  clip.nextFrame();
  clip.gotoAndPlay(5);
  EXPECT_TRUE(clip.playing());
  clip.gotoAndStop(5);
  EXPECT_FALSE(clip.playing());
  clip.gotoAndStop(-3);
  tick();
  EXPECT_THAT(entered, ElementsAre(5, 1));
}

TEST_F(ClipTest, AFramesOwnPlayOrStopWinsOverTheJump) {
  Clip& clip = addClip(root, 5, [](Clip& self, int frame) { frame == 2 ? self.play() : self.stop(); });
  clip.nextFrame();
  EXPECT_TRUE(clip.playing());
  clip.gotoAndPlay(4);
  EXPECT_FALSE(clip.playing());

  // The clip stands on 4 already, so its stop is not repeated and it plays on to 5, whose own stop
  // holds it there for the remaining ticks.
  clip.gotoAndPlay(4);  // resumes without running the stop again
  tick(3);
  EXPECT_THAT(entered, ElementsAre(2, 4, 5));
}

TEST_F(ClipTest, JumpsNestAndViewsAreUpToDateBeforeActionsRun) {
  int shown = 0;
  std::vector<int> shownAfterActions;
  Clip& clip = addClip(root, 9, [&](Clip& self, int frame) {
    EXPECT_EQ(shown, frame);
    // The jump runs frame 7 to its end before frame 3 goes on, so both passes note 7 as shown, and
    // the stop of the inner jump outlasts the outer gotoAndPlay.
    if (frame == 3) self.gotoAndStop(7);
    shownAfterActions.push_back(shown);
  });
  clip.addView([&](Clip&, int frame) { shown = frame; });
  clip.gotoAndPlay(3);
  EXPECT_THAT(entered, ElementsAre(3, 7));
  EXPECT_THAT(shownAfterActions, ElementsAre(7, 7));
  EXPECT_FALSE(clip.playing());
}

TEST_F(ClipTest, AClipSentSomewhereByAnotherStaysThereForThatTick) {
  Clip& driver = root.make<Clip>("driver", 2);
  Clip& driven = root.make<Clip>("driven", 9);
  driver.setScript([&](Clip&, int frame) {
    // The driver moves first in the tick. If the driven clip then took its own step as well, it
    // would stand at 6.
    if (frame == 2) driven.gotoAndPlay(5);
  });
  driver.play();
  driven.play();
  tick();
  EXPECT_EQ(driven.frame(), 5);
}

TEST_F(ClipTest, FirstFrameWaitsUntilTheClipIsOnTheStageAndItsHoldersShowIt) {
  auto level = std::make_unique<Node>(stage, "level");
  Node& holder = level->make("holder");
  holder.present = false;
  addClip(holder, 3);
  tick();
  root.add(std::move(level));
  tick();
  EXPECT_THAT(entered, IsEmpty());

  stage.dispatch([&] {
    holder.present = true;
    // Even with the holder shown, the first frame waits for the end of the dispatch, so code that
    // is still setting things up is not interrupted.
    EXPECT_THAT(entered, IsEmpty());
  });
  EXPECT_THAT(entered, ElementsAre(1));
}

TEST_F(ClipTest, AScriptGivenLateStillRunsItsFirstFrame) {
  Clip& clip = root.make<Clip>("clip", 3);
  tick();
  clip.setScript([this](Clip&, int frame) { entered.push_back(frame); });
  tick(2);
  EXPECT_THAT(entered, ElementsAre(1));
}

TEST_F(ClipTest, AFailingActionIsLoggedAndOtherClipsGoOn) {
  addClip(root, 3, [](Clip& self, int frame) {
    // The clip has no such child, so the lookup fails and the error names it.
    if (frame == 2) self.child("bowl");
  }).play();
  Clip& other = root.make<Clip>("other", 3);
  other.play();
  tick();
  expectedErrors = 1;
  EXPECT_THAT(log.lastError(), testing::HasSubstr("bowl"));
  EXPECT_EQ(other.frame(), 2);
}

}  // namespace
}  // namespace saporia
