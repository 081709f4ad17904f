/*
 * Drives the launched shell at recipe 1, level 1, and compares the sounds that are playing and the
 * dialog that is up with what should be there. SoundTest opens the level, and DialogsTest builds
 * on it with a reading of the two dialogs. The tests then send taps, keys and changes of focus
 * through the stage, as a player would.
 */
#include "shell/shell_fixture.h"

namespace saporia {
namespace {

class SoundTest : public ShellTest {
 protected:
  SoundTest() {
    launch();
    shell->open(1, 1);
  }
};

TEST_F(SoundTest, OnlyTheLastEffectCanBeStopped) {
  shell->commonSnd("Mixer");
  shell->playSound("click");
  shell->playSound("no-such-sound");
  // This ends the click. The second call finds nothing more to stop: it must not fall back to
  // Mixer, which began earlier.
  shell->stopCommon();
  shell->stopCommon();
  EXPECT_EQ(playing(), (Names{"Mixer", "bg2"}));
  expectedErrors = 1;
}

TEST_F(SoundTest, TheTogglesGateTheirSoundForTheWholeRun) {
  shell->playSound("cut");
  shell->playSound("egg");
  tapOn("sound_mc");
  EXPECT_EQ(playing(), (Names{"bg2", "cut"}));
  tapOn("mute_mc");
  // A level ends between setting the toggles and checking them, so they must hold beyond the level
  // in which they were tapped.
  finishLevel();
  shell->playSound("egg");
  shell->finale().activateSound(true);
  EXPECT_EQ(playing(), Names{});

  tapOn("mute_mc");
  tapOn("sound_mc");
  shell->playSound("egg");
  EXPECT_EQ(playing(), (Names{"bg2", "egg"}));
}

class DialogsTest : public SoundTest {
 protected:
  // Empty when neither dialog shows, and "leaveresume" if both did, so expecting one name also
  // checks that the other dialog is hidden.
  std::string dialog() {
    const bool leave = clip("leaveui.leave_ui").showing();
    return std::string(leave ? "leave" : "") + (clip("leaveui.resume_ui").showing() ? "resume" : "");
  }
};

TEST_F(DialogsTest, BackAsksBeforeLeavingAndOtherKeysSilenceTheGame) {
  adverts.supported = true;
  stage.key(Key::Search);
  stage.key(Key::Back);
  EXPECT_EQ(dialog(), "leave");
  EXPECT_FALSE(adverts.bannerShown);
  tapOn("sound_mc");  // lies beneath the dialog
  EXPECT_EQ(clip("sound_mc").frame(), 1);
  tapOn("leaveui.leave_ui.leaveui_no");
  EXPECT_EQ(dialog(), "");
  EXPECT_TRUE(adverts.bannerShown);
  EXPECT_EQ(playing(), Names{"bg2"});

  stage.key(Key::Other);
  EXPECT_EQ(playing(), Names{});
  stage.key(Key::Menu);
  EXPECT_FALSE(stage.exited());
  tapOn("leaveui.leave_ui.leaveui_yes");
  EXPECT_TRUE(stage.exited());
}

TEST_F(DialogsTest, TheResumeDialogReplacesTheLeaveDialogAndOneTapEndsIt) {
  stage.key(Key::Back);
  leaveAndReturn();
  // Being away twice must not stack dialogs: the single tap below has to bring the music back.
  leaveAndReturn();
  EXPECT_EQ(dialog(), "resume");
  EXPECT_EQ(playing(), Names{});
  tap({200, 600});
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(playing(), Names{"bg2"});
}

TEST_F(DialogsTest, AnOutgoingLinkExcusesOneAbsence) {
  crossPromotion.bannerClicked.emit();
  EXPECT_EQ(playing(), Names{});
  leaveAndReturn();
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(playing(), Names{"bg2"});
  leaveAndReturn();
  EXPECT_EQ(dialog(), "resume");

  // With the dialog still up, a link does not bring the music back on return.
  crossPromotion.bannerClicked.emit();  // the resume dialog's own banner
  leaveAndReturn();
  EXPECT_EQ(playing(), Names{});
}

}  // namespace
}  // namespace saporia
