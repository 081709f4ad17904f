/*
 * Runs the scripted clip classes of the real assets on a stage, with a recording level in place of
 * a game's. A test places a clip of one class, lets ticks pass or taps its children, and then
 * checks the clip's frame and what the level has heard. All reports go into one list, so their
 * order is tested along with their content.
 */
#include <gmock/gmock.h>

#include "content/asset_directory.h"
#include "levels/assets.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Value yaml(const std::string& text) { return Value::parse(text, "test.yaml"); }

// Serves both as the parent of the clips and as the host that they call. Sounds, callbacks and
// field changes are recorded in one sequence, a field as text such as "score=3".
class RecordingLevel : public ClipHolder, public ClipHost {
 public:
  using ClipHolder::ClipHolder;

  // Naming a callback in `lacks` makes the level deny that it has it, which is how a missing one
  // is tested.
  bool offers(const std::string& callback) const override { return callback != lacks; }
  void call(const std::string& callback) override { heard.push_back(callback); }
  void setField(const std::string& field, int value) override { heard.push_back(field + "=" + std::to_string(value)); }
  void playSound(const std::string& id) override { heard.push_back(id); }
  void commonSnd(const std::string& id) override { heard.push_back(id); }
  void stopCommon() override { heard.emplace_back("stopCommon"); }
  void removefun() override { heard.emplace_back("removefun"); }
  ClipHolder* bgClip() override { return this; }
  void noteCallback(const std::string&, int, const std::string&) override {}

  std::vector<std::string> heard;
  std::string lacks;
};

class Clips : public StageTest {
 protected:
  // A clip of the class with the children that it needs, side by side.
  Clip& place(const std::string& className) {
    // The frame count and the names of the children come from the class itself, so any class can
    // be placed without further setup.
    Clip& clip = level.make<Clip>("bowl", assets.clips.frameCount(yaml(className)));
    double x = 0;
    for (const std::string& child : assets.clips.classes().at(className).children) {
      // The boxes are 10 wide and start 20 apart, so they do not overlap and a tap at the centre
      // of one cannot land on another.
      clip.make<Clip>(child, 2).box = Rect{x += 20, 0, 10, 10};
    }
    stage.dispatch([&] { assets.clips.attach(clip, yaml(className), level); });
    return clip;
  }
  void tapOn(const std::string& path) { tap(level.child(path).bounds().centre()); }

  const Assets assets{findAssetDirectory()};
  RecordingLevel& level = root.make<RecordingLevel>("bgClip");
};

TEST_F(Clips, EveryClassLoadsWithItsSoundsAndRunsAllItsFrames) {
  for (const char* name : {"item8", "item9"}) level.make<Clip>(name);
  EXPECT_EQ(assets.clips.classes().size(), 193U);
  for (const auto& entry : assets.clips.classes()) {
    Clip& clip = place(entry.first);
    // Frames are visited one by one from the second, as the clip stands on the first when it is
    // placed.
    for (int frame = 2; frame <= clip.frameCount(); ++frame) clip.gotoAndStop(frame);
    // Removing a clip drops its pending delays, so the ticks come first to let those of up to 60
    // ticks run.
    tick(61);
    clip.remove();
  }
}

TEST_F(Clips, AStationCallsBackOnceAtEachStop) {
  Clip& bowl = place("ISTRDGBV_1578");
  for (const int stop : {19, 48}) {
    // Resuming on the frame where the clip stands must not repeat what that frame has called: the
    // list at the end holds each entry once for both rounds.
    bowl.gotoAndPlay(bowl.frame());
    tick(60);
    EXPECT_EQ(bowl.frame(), stop);
  }
  EXPECT_THAT(level.heard, ElementsAre("objsound", "repeatfun1", "oilPouring", "tweenfun"));
}

TEST_F(Clips, AGateOpensAfterItsDelayAndServesOnePress) {
  Clip& gate = place("Symbol17copy_6837");
  gate.gotoAndStop(2);
  tick(59);
  // After 59 ticks the gate is still closed, and this tap must leave no trace in the list. One
  // tick later the hand appears and taps count.
  tapOn("bowl.hittt");
  EXPECT_FALSE(gate.child("hand_mc").visible);
  tick();
  EXPECT_TRUE(gate.child("hand_mc").visible);
  tapOn("bowl.hittt");
  // The second tap finds the press already used, so "objpick" is heard once.
  tapOn("bowl.hittt");
  tick(60);
  EXPECT_EQ(gate.frame(), 3);
  EXPECT_THAT(level.heard, ElementsAre("objpick", "removefun"));
}

TEST_F(Clips, ADelayEndsWithItsClip) {
  Clip& filling = place("hjt5seyyhjmgn_1368");
  filling.gotoAndStop(8);
  // The clip goes while the delay begun on frame 8 is pending, and the ticks that follow must
  // bring nothing.
  filling.remove();
  tick(60);
  EXPECT_THAT(level.heard, ElementsAre());
}

TEST_F(Clips, AMissingCallbackIsLoggedAndSkipsTheRestOfItsFrame) {
  level.lacks = "truefun1";
  // Announces the one logged error to the fixture, before the clip can cause it.
  expectedErrors = 1;
  Clip& pan = place("ggffcopy_2611");
  pan.gotoAndPlay(50);
  EXPECT_FALSE(pan.playing());
  EXPECT_THAT(level.heard, ElementsAre());
}

TEST_F(Clips, AReplayClipPlaysOnceAndAgainAtEachClick) {
  Clip& clip = place("sadfdcopy3_426");
  for (int round = 0; round < 2; ++round) {
    tick(20);
    EXPECT_EQ(clip.frame(), 8);
    tapOn("bowl.play1");
    // A click takes the clip back to frame 2 and not 1, and from there 20 ticks bring it to its
    // stop on 8 again.
    EXPECT_EQ(clip.frame(), 2);
  }
}

TEST_F(Clips, ThePagerTurnsOnePageForOnePress) {
  Clip& pager = place("Symbol236copy4_7267");
  for (const auto& [button, y] : {std::pair{"bowl.next_bt", -1106}, {"bowl.prev_bt", -396}, {"bowl.next_bt", -1106}}) {
    tapOn(button);
    // Both buttons are hidden while the page moves, which keeps a second press from turning
    // another one.
    EXPECT_FALSE(pager.child("next_bt").visible || pager.child("prev_bt").visible);
    tick(31);
    EXPECT_EQ(pager.child("panel").y, y);
  }
}

TEST_F(Clips, MistakesAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"1: jump", "unknown action"}, {"1: sound moo", "unknown sound"}, {"1: after soon stop", "no number"},
      {"1: arm hit", "incomplete"},  {"1: stop now", "unexpected"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { ClipClass::read("bad", yaml(mistake.first), assets.sounds); },
                ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
  // This mistake shows when a clip is attached and not when its class is read: the bare clip lacks
  // a child that the class needs, and the message must name it.
  EXPECT_THAT([&] { assets.clips.attach(level.make<Clip>("bare"), yaml("sxfdfg_5861"), level); },
              ThrowsMessage<ContentError>(HasSubstr("'hit1'")));
}

}  // namespace
}  // namespace saporia
