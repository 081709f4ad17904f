/*
 * Measures short texts and checks line counts, sizes and missing glyphs. Most expectations compare
 * two measurements or set a limit relative to the type size, so they do not depend on the exact
 * widths of a font.
 */
#include "render/text.h"

#include <gtest/gtest.h>

namespace saporia {
namespace {

TEST(PangoTextMeasurer, WrapsAtTheBoxOnlyIfAsked) {
  PangoTextMeasurer measurer;
  const TextMetrics line = measurer.measure({"Crack the eggs", {.wrap = false}, {0, 0, 130, 30}});
  // Same words and same box as above, so only the wrap flag can make the difference.
  const TextMetrics block = measurer.measure({"Crack the eggs", {.wrap = true}, {0, 0, 130, 30}});
  EXPECT_EQ(line.lines, 1);
  EXPECT_GT(line.width, 130);
  EXPECT_EQ(block.lines, 2);
  EXPECT_LE(block.width, 130);
  EXPECT_NEAR(block.height, 2 * line.height, 0.01);
}

TEST(PangoTextMeasurer, MarkupTakesNoRoomAndBrokenMarkupStandsAsText) {
  PangoTextMeasurer measurer;
  const auto width = [&](const char* text, bool markup) { return measurer.measure({text, {.markup = markup}}).width; };
  EXPECT_EQ(width("<u>salt &amp; oil</u>", true), width("salt & oil", false));
  // The tag is never closed and the ampersand is bare, so this is not valid markup. It must
  // measure the same as when its characters are taken literally.
  EXPECT_EQ(width("<u>salt & oil", true), width("<u>salt & oil", false));
}

TEST(PangoTextMeasurer, SetsEveryScriptOnALowLineAndCountsMissingGlyphs) {
  PangoTextMeasurer measurer;
  const std::pair<const char*, const char*> samples[] = {{"ja", "料理する"}, {"ko", "요리"}, {"zh-TW", "烹飪"},
                                                         {"th", "ทำอาหาร"},  {"ar", "طبخ"},  {"el", "Μαγειρική"},
                                                         {"vi", "Nấu ăn"}};
  for (const auto& [language, text] : samples) {
    const TextMetrics metrics = measurer.measure({text, {.size = 20, .language = language}});
    EXPECT_EQ(metrics.missingGlyphs, 0) << language;
    // The limit is 1.4 times the type size, for tall scripts such as Thai as well.
    EXPECT_LT(metrics.height, 28) << language;
  }
  // No character is assigned to this code point, so a font is not expected to have a glyph for it.
  EXPECT_EQ(measurer.measure({"\U000EFFF0"}).missingGlyphs, 1);
}

// A face whose Cyrillic follows handwriting draws т as a Latin m, which misleads a child who is learning to read.
TEST(PangoTextMeasurer, SetsCyrillicUpright) {
  PangoTextMeasurer measurer;
  for (const char* language : {"ru", "en", ""}) {
    SCOPED_TRACE(language);
    const auto width = [&](const char* text) {
      return measurer.measure({text, {.size = 40, .markup = true, .language = language}}).width;
    };
    // Drawn upright, the letter is clearly narrower than a Latin m; a handwritten form would be
    // about as wide.
    EXPECT_LT(width("т"), 0.75 * width("m"));
    EXPECT_LT(width("тип"), 0.9 * width("mun"));
    // The Cyrillic after a tag has to keep its upright form too.
    EXPECT_LT(width("<u>ok</u> тип"), width("<u>ok</u> mun"));
  }
}

TEST(PangoTextMeasurer, PutsNoBlankBeforeAJapaneseQuestionMark) {
  PangoTextMeasurer measurer;
  const auto width = [&](const char* text) { return measurer.measure({text, {.size = 40, .language = "ja"}}).width; };
  // The difference is the width of the mark alone. A full-width one would take about 40, and here
  // it must stay below 28.
  EXPECT_LT(width("やめますか？") - width("やめますか"), 0.7 * 40);
}

}  // namespace
}  // namespace saporia
