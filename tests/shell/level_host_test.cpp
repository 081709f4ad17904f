/*
 * Plays through levels in a launched shell and checks which level, screen, music and kitchen
 * result. Ending a level lowers a curtain, swaps the level behind it and raises the curtain again.
 * On the way to the fifth level the game also passes through a relay screen, where an advert may
 * hold it up until the advert closes or fails.
 */
#include "levels/hint_overlay.h"
#include "shell/shell_fixture.h"

namespace saporia {
namespace {

class LevelHostTest : public ShellTest {
 protected:
  void open(int recipe, int number) {
    launch();
    shell->open(recipe, number);
  }
  // The curtain counts as up only when no part of it is left over the stage.
  bool curtainUp() { return !clip("screen_mc").bounds().overlaps(kStageBox); }
};

TEST_F(LevelHostTest, TheLongestRecipeChainsAllItsLevelsAndOnlyTheFifthComesThroughTheRelay) {
  open(15, 1);
  // Events from opening the first level are dropped. The names are not cleared in the loop, so an
  // unchanged list after level 5 shows that the relay is not used again.
  recorder.takeEvents();
  for (int next = 2; next <= 16; ++next) {
    finishLevel();
    EXPECT_EQ(level(), next);
    EXPECT_EQ(clip("cont_mc").children().size(), 1);
    EXPECT_TRUE(curtainUp());
    EXPECT_EQ(recorder.names(TraceEvent::Kind::Screen), (next < 5 ? Names{} : Names{"levelup1", "gamepage"}));
  }
  // There is no level after the sixteenth, so the number stays.
  finishLevel();
  EXPECT_EQ(level(), 16);
}

TEST_F(LevelHostTest, LevelsAreSwappedWhileTheCurtainCoversTheStage) {
  open(1, 1);
  shell->hintOverlay("dis_screen16").show(3, Gesture::Hold);
  shell->removefun();
  // The swap comes on the seventeenth tick, when the curtain covers the whole stage and hides it.
  tick(16);
  EXPECT_EQ(level(), 1);
  tick();
  EXPECT_EQ(level(), 2);
  EXPECT_EQ(clip("screen_mc").bounds().intersected(kStageBox), kStageBox);
  EXPECT_FALSE(clip("dis_screen16").visible);
  EXPECT_EQ(clip("screenf").alpha, 0);

  tick(5);
  finishLevel();  // before the curtain has begun to rise
  EXPECT_EQ(level(), 3);
  EXPECT_TRUE(curtainUp());
}

TEST_F(LevelHostTest, ASecondRequestToEndSkipsNoLevel) {
  open(1, 1);
  shell->removefun();
  tick(3);
  // The first request is still running, so this one is refused with a logged error and the game
  // goes on to level 2, not 3.
  finishLevel();
  EXPECT_EQ(level(), 2);
  expectedErrors = 1;
}

TEST_F(LevelHostTest, MissingAndBrokenLevelsArePassedOver) {
  missingLevels = {2, 3};
  open(1, 1);
  finishLevel();
  EXPECT_EQ(level(), 4);
  EXPECT_TRUE(curtainUp());

  // This names a prop that does not exist. With no usable level left, the game returns to the
  // start page instead of staying behind the curtain.
  levelFile = "scene: {bowl: {picture: no-such-prop}}";
  finishLevel();
  EXPECT_EQ(screen(), "startpage");
  EXPECT_TRUE(curtainUp());
  expectedErrors = 4;
}

TEST_F(LevelHostTest, TheFifthLevelWaitsInSilenceForTheAdvertToCloseOrFail) {
  adverts.supported = true;
  launch();
  // Either signal has to release the wait, so the whole course is run once with each.
  for (Signal<>* answer : {&adverts.screenDismissed, &adverts.failedLoad}) {
    shell->open(1, 4);
    finishLevel();
    leaveAndReturn();
    EXPECT_FALSE(clip("leaveui").visible);
    EXPECT_EQ(shell->bgClip(), nullptr);
    EXPECT_EQ(playing(), Names{});

    answer->emit();
    tick();
    EXPECT_EQ(level(), 5);
    EXPECT_EQ(playing(), Names{"bg2"});
    // The wait is over by now, so a late failure must not put a second level on the stage.
    adverts.failedLoad.emit();  // of a rewarded advert, say
    tick();
    EXPECT_EQ(clip("cont_mc").children().size(), 1);
  }
  EXPECT_EQ(adverts.interstitials, 2);
}

TEST_F(LevelHostTest, TheMusicStaysOffUnderTheResumeDialogWhenTheAdvertEnds) {
  adverts.supported = true;
  open(1, 4);
  // The resume dialog is open from here on, and the end of the advert must not start the music
  // beneath it.
  leaveAndReturn();
  finishLevel();
  adverts.failedLoad.emit();
  tick();
  EXPECT_EQ(level(), 5);
  EXPECT_EQ(playing(), Names{});
  tapOn("leaveui.resume_ui");
  EXPECT_EQ(playing(), Names{"bg2"});
}

TEST_F(LevelHostTest, EachRecipeShowsItsOwnKitchenAlone) {
  launch();
  for (const auto& [recipe, expected] : std::map<int, Names>{{5, {"bg1", "screenf"}}, {6, {"bg6"}}, {20, {}}}) {
    shell->open(recipe, 1);
    Names shown;
    for (const auto& node : root.child("root").children()) {
      if (node->showing() && (node->name().starts_with("bg") || node->name() == "screenf"))
        shown.push_back(node->name());
    }
    EXPECT_EQ(shown, expected);
    for (const std::string& name : shown) EXPECT_EQ(clip(name).bounds(), kStageBox);
  }
}

TEST_F(LevelHostTest, MoreGamesOpensTheListOrElseSaysThatThereIsNoNetwork) {
  open(1, 1);
  clip("more_btn").visible = true;
  adverts.offline = true;
  tapOn("more_btn");
  // Compares the dialogs shown, the lists opened and the banner's state together. Offline, no list
  // opens and the banner stays; online, the banner gives way until the list is dismissed.
  EXPECT_EQ(std::tuple(adverts.noNetworkDialogs, crossPromotion.lists, adverts.bannerShown), std::tuple(1, 0, true));
  adverts.offline = false;
  tapOn("more_btn");
  EXPECT_EQ(std::tuple(adverts.noNetworkDialogs, crossPromotion.lists, adverts.bannerShown), std::tuple(1, 1, false));
  crossPromotion.moreAppsDismissed.emit();
  EXPECT_TRUE(adverts.bannerShown);
}

}  // namespace
}  // namespace saporia
