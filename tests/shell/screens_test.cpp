/*
 * Takes a launched shell through its preloader, start page, recipe chooser and return from a
 * finished recipe by tapping clips by their paths. Each case then checks what the player would see
 * or hear, and some look at the stores behind it. State has to be put back on the way to the start
 * page, because the same clips are used again for the next recipe.
 */
#include "shell/glow.h"
#include "shell/shell_fixture.h"

namespace saporia {
namespace {

using ScreensTest = ShellTest;

TEST_F(ScreensTest, ThePreloaderCountsFiveSecondsAndWaitsForAnAbsentPlayer) {
  launch(false);
  const TextField& percentage = clip("bar_content").child<TextField>("Loader_txt");
  // The steps add up to 150 ticks, which are five seconds. The first tick only brings the bar to
  // 0%.
  for (const auto& [ticks, text] : {std::pair{0, ""}, {1, "0%"}, {1, "1%"}, {147, "99%"}, {1, "100%"}}) {
    tick(ticks);
    EXPECT_EQ(percentage.text(), text);
  }
  stage.setActive(false);
  // These ticks would be enough to leave the screen, but an inactive stage holds it back until the
  // player returns.
  tick(60);
  EXPECT_EQ(screen(), "preloader");
  stage.setActive(true);
  EXPECT_FALSE(clip("leaveui").visible);
  tick(30);
  EXPECT_EQ(screen(), "startpage");
}

TEST_F(ScreensTest, EachPickPlaysItsRecipeAndTheNextTrack) {
  launch();
  for (const int recipe : {12, 1, 21, 7}) {
    tapOn("play_btn");
    tapOn("select_mc.mode" + std::to_string(recipe));
    tick();
    EXPECT_EQ(recorder.whereabouts(), (Whereabouts{"gamepage", recipe, 1}));
    shell->finale().gotoStartPage();
    tick();
  }
  // The first track belongs to the launch and each of the four picks adds one. After bg4 the
  // tracks start again at bg1.
  EXPECT_EQ(recorder.names(TraceEvent::Kind::Music), (Names{"bg2", "bg3", "bg4", "bg1", "bg2"}));
}

TEST_F(ScreensTest, AFinishedRecipeIsMarkedAndLeavesNothingBehind) {
  launch();
  shell->open(3, 7);
  clip("cont_mc").make("topping");
  // Both clips are moved by hand to show that leaving the recipe and starting the next one does
  // not depend on where they were.
  clip("sound_mc").x = 53;
  clip("select_mc").moveTo({637, 383});
  shell->finale().markCompleted(3);
  shell->finale().repeatfun5();
  EXPECT_EQ(clip("select_mc.mode3").effects.halos, std::vector{kCompletionGlow});
  EXPECT_TRUE(clip("select_mc.mode4").effects.halos.empty());
  EXPECT_TRUE(clip("select_mc.hap").showing());
  EXPECT_THAT(playing(), testing::Contains("audi"));

  // While the finished recipe is being celebrated, a tap on another one must not start it.
  tapOn("select_mc.mode9");
  tick(5);
  EXPECT_EQ(recorder.whereabouts(), (Whereabouts{"gamepage", 3, 7}));

  shell->finale().gotoStartPage();
  EXPECT_TRUE(clip("cont_mc").children().empty());
  tapOn("play_btn");
  EXPECT_TRUE(clip("select_mc.mode3").effects.halos.empty());
  EXPECT_FALSE(clip("select_mc.hap").visible);
  tapOn("select_mc.mode1");
  EXPECT_EQ(clip("sound_mc").x, 1083);
}

TEST_F(ScreensTest, RatingIsOfferedFromTheSecondVisitUntilThePlayerHasRated) {
  adverts.supported = true;
  launch();
  EXPECT_FALSE(clip("rateus_btn").visible);
  EXPECT_EQ(adverts.rating.dialogs, 0);
  // Opening a level and returning counts as another visit to the start page.
  const auto visitAgain = [this] {
    shell->open(1, 6);
    shell->finale().gotoStartPage();
  };
  visitAgain();
  EXPECT_EQ(adverts.rating.dialogs, 1);
  tapOn("rateus_btn");
  EXPECT_EQ(adverts.rating.dialogs, 2);

  // The flag is set before the signal, so whoever answers the signal can already read the new
  // state.
  adverts.rating.rated = true;
  adverts.rating.didRate.emit();
  EXPECT_FALSE(clip("rateus_btn").visible);
  visitAgain();
  EXPECT_FALSE(clip("rateus_btn").visible);
  EXPECT_EQ(adverts.rating.dialogs, 2);
}

TEST_F(ScreensTest, AStartLocksEveryCategoryAndKeepsTheButtonFrames) {
  ObjectStores& stores = device.platform().stores;
  // Both values are stored before the launch. The unlocked item must be locked again by it, while
  // the frame of the button is kept.
  stores.open("saporia").set("recipe21item10", 1);
  stores.open("saporia").set("recipe5loc1", 2);
  launch();
  tapOn("play_btn");
  EXPECT_EQ(clip("select_mc.mode5").frame(), 2);
  EXPECT_EQ(clip("select_mc.mode6").frame(), 1);
  EXPECT_FALSE(shell->finale().unlocked(21, 10));

  shell->finale().unlock(19, 1);
  EXPECT_TRUE(shell->finale().unlocked(19, 1));
  // A new store reads the files afresh, so this shows that the unlocking was written out and not
  // just held in memory.
  EXPECT_EQ(ObjectStore(device.platform().files, log, "saporia").integer("recipe19item1"), 1);
}

TEST_F(ScreensTest, LabelsFollowTheChooserButTheDialogsDoNot) {
  levelFile = "scene: {next_btn: {text: {label: next, area: [0, 0, 300, 60]}}}";
  launch();
  shell->open(1, 1);
  tick();
  const auto textOf = [this](const std::string& path) { return root.child<TextField>(path).text(); };
  EXPECT_EQ(textOf("root.cont_mc.bgClip.next_btn.txt"), "NEXT");
  // The open level and the start page must change their texts at once, while the leave dialog
  // keeps its English ones.
  loc.pick(languageFor("de"));
  EXPECT_EQ(textOf("root.cont_mc.bgClip.next_btn.txt"), "WEITER");
  EXPECT_EQ(textOf("root.play_btn.txt"), "SPIELEN");
  EXPECT_EQ(textOf("leaveui.leave_ui.leaveui_yes.yes"), "YES");
}

}  // namespace
}  // namespace saporia
