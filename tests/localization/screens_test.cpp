/*
 * Drives the game through its start page, picks languages in the grid under the flag, and checks
 * that the texts have their glyphs, fit their fields and are large enough. A pick rewrites the
 * start page at once but leaves the dialogs as they are until the next launch, so tests that look
 * at dialogs launch again after picking.
 */
#include "localization/languages.h"
#include "support/game_fixture.h"

namespace saporia {
namespace {

class LanguagesTest : public GameTest {
 protected:
  void launch() {
    start();
    ASSERT_TRUE(tickUntil([this] { return whereabouts().screen == "startpage"; }));
  }
  void pick(std::string_view iconLabel) {
    tap("TranslationBox.locBox.flag");
    // The grid needs two ticks to open fully before one of its buttons is tapped.
    tick(2);
    tap("TranslationBox.locBox.selectPopUp." + std::string(iconLabel) + ".msk");
    tick();
  }
  std::string textOf(const std::string& path) { return node<TextField>(path).text(); }
  Node& grid() { return node("TranslationBox.locBox.selectPopUp"); }

  // Returns how many texts it has looked at.
  int expectReadable(const Node& top) {
    int count = 0;
    // Visibility is not asked, so hidden dialogs and grids are checked too; empty fields are
    // neither checked nor counted.
    if (const auto* field = dynamic_cast<const TextField*>(&top); field && !field->text().empty()) {
      SCOPED_TRACE(field->path() + ": " + field->text());
      const TextMetrics metrics = field->measure();
      EXPECT_EQ(metrics.missingGlyphs, 0);
      EXPECT_LE(metrics.width, field->area().width);
      EXPECT_LE(metrics.height, field->area().height);
      // The size counts as it appears on the stage: 20 under a scale of 0.8 comes to 16 and
      // passes, under 0.75 to 15 and fails.
      EXPECT_GE(field->style().size * field->stageTransform().d, 16);
      // A key without a text is shown between such marks.
      EXPECT_FALSE(field->text().starts_with("!!!"));
      ++count;
    }
    for (const auto& child : top.children()) count += expectReadable(*child);
    return count;
  }
};

TEST_F(LanguagesTest, TheStartPageAndTheDialogsAreReadableInEveryLanguage) {
  launch();
  for (const LocLanguage& language : kLanguages) {
    SCOPED_TRACE(language.iconLabel);
    pick(language.iconLabel);
    launch();
    // Makes sure that the new language has reached the dialogs; otherwise the checks below would
    // judge the texts of the previous one.
    ASSERT_EQ(node<TextField>("leave_ui.exit").style().language, language.tag);
    // An exact number, so that a field which vanished or turned empty is noticed as well.
    EXPECT_EQ(expectReadable(node("TranslationBox")), 28);
    for (const char* part : {"play_btn", "bar_content", "leave_ui", "resume_ui"}) {
      EXPECT_GT(expectReadable(node(part)), 0) << part;
    }
  }
}

// A shopping level's NEXT, a cutting level's TRY AGAIN, and SHOW, TAP, MORE GAMES and PLAY AGAIN of a
// decorate-and-eat level, which all stand in the tree from the level's start.
TEST_F(LanguagesTest, TheLevelsWordsAreReadableInEveryLanguage) {
  struct Part {
    int recipe;
    int level;
    const char* path;
  };
  const Part kParts[] = {{20, 1, "bgClip.nextbt"},  {1, 2, "bgClip.try_mc"},   {1, 6, "bgClip.done_bt"},
                         {1, 6, "bgClip.hint_ani"}, {1, 6, "bgClip.more_btn"}, {1, 6, "bgClip.again_btn"}};
  launch();
  for (const LocLanguage& language : kLanguages) {
    SCOPED_TRACE(language.iconLabel);
    pick(language.iconLabel);
    for (const Part& part : kParts) {
      open(part.recipe, part.level);
      tick();
      EXPECT_EQ(expectReadable(node(part.path)), 1) << part.path;
    }
    // Goes back to the start page, where the flag for the next pick is.
    launch();
  }
}

TEST_F(LanguagesTest, APickRewritesTheStartPageButNotTheDialogs) {
  launch();
  pick("de");
  EXPECT_EQ(textOf("play_btn.txt"), "SPIELEN");
  EXPECT_EQ(textOf("TranslationBox.locBox.txt"), "DEUTSCH");
  EXPECT_EQ(textOf("leave_ui.leaveui_yes.yes"), "YES");
  EXPECT_FALSE(grid().visible);
  pick("pl");
  EXPECT_EQ(textOf("TranslationBox.locBox.txt"), "JĘZYK POLSKI");
}

TEST_F(LanguagesTest, TheGridOpensInTwoTicksAndClosesInThree) {
  launch();
  move(centreOf("TranslationBox.locBox.flag"));
  tick(2);
  EXPECT_EQ(grid().alpha, 1);
  // The union equals the stage's box only if no part of the grid reaches beyond it.
  EXPECT_EQ(grid().bounds().united(kStageBox), kStageBox);
  move({900, 300});
  tick(2);
  EXPECT_TRUE(grid().visible);
  tick();
  EXPECT_FALSE(grid().visible);
}

TEST_F(LanguagesTest, APressOnTheCentreOfAButtonPicksItsLanguage) {
  launch();
  tick(std::ssize(kLanguages));  // until every button has its name
  for (const LocLanguage& language : kLanguages) {
    SCOPED_TRACE(language.iconLabel);
    move(centreOf("TranslationBox.locBox.flag"));
    tick(2);
    tap(centreOf("TranslationBox.locBox.selectPopUp." + std::string(language.iconLabel) + ".msk"));
    tick();
    // `std::get` throws, and so fails the test, if the first thing drawn is not a sprite.
    const auto& flag = std::get<Sprite>(node("TranslationBox.locBox.flag").drawing().front().what);
    EXPECT_EQ(flag.prop->name, "flag-" + std::string(language.iconLabel));
  }
}

}  // namespace
}  // namespace saporia
