/*
 * Exercises the string dictionary, the changes of case, and the fitting of texts into fields, then
 * the choice of language at a start and after a pick. The fixture builds each Localization over
 * its own stores, so one start can be followed by another that finds only what the first left in
 * the files. Fields are added to the stage root, and a later pick rewrites those that went through
 * `locText`.
 */
#include "localization/localization.h"

#include "content/asset_directory.h"
#include "support/memory_files.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

class LocalizationTest : public StageTest {
 protected:
  // As a new run would find the store.
  Localization startOn(const std::string& deviceLanguage) {
    // Closing drops whatever was not flushed, so the next open reads the files again.
    stores.closeAll();
    return {log, stores, deviceLanguage, findAssetDirectory() + "/strings/game"};
  }
  TextField& addField(Rect area, double size = 20) {
    return root.make<TextField>("txt", area, TextStyle{.size = size});
  }

  MemoryFiles files;
  // Declared after `files`, since members are initialised in the order of their declaration and
  // this one is built from it.
  ObjectStores stores{files, log};
};

TEST_F(LocalizationTest, ReadsATableAndFallsBackOnTheReserve) {
  LocalizationDictionary dictionary(log);
  dictionary.setReserveDictionary("EMPTY=reserve\r\nOTHER=reserve\r\n");
  // The second parse replaces this table instead of adding to it, so OLD finds nothing afterwards,
  // while the reserve stays.
  dictionary.parseAndFillDic("OLD=gone\r\n");
  // Only the first sign divides a line, so TOP keeps "a=b", and its backslash becomes a line
  // break. A later TWO replaces the earlier one, and LAST is read although no line end follows it.
  dictionary.parseAndFillDic(
      "\xEF\xBB\xBFTOP=a=b\\c\r\nA=b\r\nB=bc\r\nEMPTY=\r\n//C=no\r\n D=no\r\nno sign\r\nTWO=1\r\nTWO=2\nLAST=play");
  const std::pair<const char*, const char*> kTexts[] = {
      {"TOP", "a=b\nc"}, {"A", ""},  {"B", "bc"},  {"EMPTY", "reserve"}, {"OTHER", "reserve"},
      {"//C", ""},       {" D", ""}, {"TWO", "2"}, {"LAST", "play"},     {"OLD", ""}};
  for (const auto& [key, text] : kTexts) EXPECT_EQ(dictionary.getTxt(key), text) << key;
}

TEST(Case, IsChangedInEveryAlphabet) {
  // One letter can become two: the ß turns into SS, so the result may be longer than the text.
  EXPECT_EQ(withCase("играть, čeština, schließen", Case::Up), "ИГРАТЬ, ČEŠTINA, SCHLIESSEN");
  // A byte that is not valid UTF-8 passes through unchanged.
  EXPECT_EQ(withCase("ÄÖ\xFF", Case::Low), "äö\xFF");
  EXPECT_EQ(withCase("  él va", Case::UpFirst), "  Él va");
  // Only first letters are raised and the others keep their case, so aBc becomes ABc. A line break
  // does not begin a word: the f stays small.
  EXPECT_EQ(withCase("aBc dé\nf", Case::UpFirstAll), "ABc Dé\nf");
}

TEST(Case, KeepsTheDotOfTheTurkishI) {
  struct Change {
    const char* text;
    Case mode;
    const char* language;
    const char* changed;
  };
  // Turkish pairs i with İ and ı with I; other languages turn both small letters into I. The tag
  // "trk" gets the common rule, so merely beginning with "tr" is not enough.
  const Change kChanges[] = {{"yeni ılık", Case::Up, "tr", "YENİ ILIK"},  {"ipucu", Case::UpFirst, "tr", "İpucu"},
                             {"İZMİR ISI", Case::Low, "tr", "izmir ısı"}, {"yeni ılık", Case::Up, "de", "YENI ILIK"},
                             {"İZMİR ISI", Case::Low, "", "izmir isi"},   {"yeni", Case::Up, "trk", "YENI"}};
  for (const auto& [text, mode, language, changed] : kChanges) {
    EXPECT_EQ(withCase(text, mode, language), changed) << text << " in " << language;
  }
}

// The screens' fitter and the cross-promotion client's, with its own tables, are one mechanism.
TEST_F(LocalizationTest, EveryFittedTextIsInTheCaseOfItsLanguage) {
  for (const char* tables : {"/strings/game", "/strings/crosspromo"}) {
    SCOPED_TRACE(tables);
    stores.closeAll();
    Localization loc(log, stores, "tr", findAssetDirectory() + tables);
    TextField& field = addField({0, 0, 400, 60});
    loc.locText(field, IDS_TR_NEW, 1, Case::Up);
    // Without an i in the text the last check of the loop would prove nothing.
    ASSERT_NE(loc.getTxt(IDS_TR_NEW).find('i'), std::string::npos);
    EXPECT_EQ(field.text(), withCase(loc.getTxt(IDS_TR_NEW), Case::Up, "tr"));
    EXPECT_EQ(field.text().find('I'), std::string::npos);
  }
}

TEST_F(LocalizationTest, TheFirstStartFollowsTheDeviceAndLaterOnesTheStore) {
  // Each row holds the device's language, the label at the first start and the label at the next.
  // An unknown "xx" gives en_us first and en_uk afterwards.
  const std::array<const char*, 3> kStarts[] = {{"en", "en_uk", "en_uk"},
                                                {"zh-TW", "zh", "zh"},
                                                {"ar", "ar", "ar"},
                                                {"no", "nb", "nb"},
                                                {"xx", "en_us", "en_uk"}};
  for (const auto& [device, first, second] : kStarts) {
    files.remove("stores/localization.json");
    EXPECT_EQ(startOn(device).language().iconLabel, first);
    EXPECT_EQ(startOn("de").language().iconLabel, second);
  }
}

TEST_F(LocalizationTest, EveryPickLastsToTheNextStart) {
  for (const LocLanguage& language : kLanguages) {
    // The next start closes the stores without flushing them, so the pick must have reached the
    // files by then.
    startOn("de").pick(language);
    EXPECT_EQ(startOn("de").language().iconLabel, language.iconLabel);
  }
}

TEST_F(LocalizationTest, ATextShrinksAndBreaksUntilItFits) {
  struct Fit {
    const char* text;
    Rect area;
    int maxLine;
    const char* shown;
    double size;
  };
  // Breaking comes before shrinking: at width 85 "abcd efghi" keeps size 20 on two lines but falls
  // to 16 on one. A single word cannot break, and shrinking ends at 1 even if the text still does
  // not fit.
  const Fit kFits[] = {{"abcd", {0, 0, 100, 40}, 1, "abcd", 20},
                       {"abcd", {0, 0, 100, 25}, 1, "abcd", 16},
                       {"abcd efghi", {0, 0, 85, 99}, 1, "abcd efghi", 16},
                       {"abcd efghi", {0, 0, 85, 99}, 2, "abcd\nefghi", 20},
                       {"abcdefghij", {0, 0, 85, 99}, 2, "abcdefghij", 16},
                       {"never fits", {0, 0, 4, 4}, 2, "never fits", 1}};
  for (const Fit& fit : kFits) {
    TextField& field = addField(fit.area);
    fitText(field, fit.text, {20, fit.maxLine});
    EXPECT_EQ(field.text(), fit.shown);
    EXPECT_EQ(field.style().size, fit.size) << fit.shown;
  }
}

TEST_F(LocalizationTest, AFieldKeepsItsFirstWriteThroughChangesOfLanguage) {
  Localization loc = startOn("en");
  TextField& field = addField({0, 100, 400, 60});
  TextField& gone = addField({0, 0, 400, 60});
  loc.locText(field, IDS_TR_YES, 1, Case::Up);
  // A second write to the same field is ignored; the pick below then rewrites it with the first
  // key and case, giving JA.
  loc.locText(field, IDS_TR_NO);
  EXPECT_EQ(field.text(), "YES");
  EXPECT_EQ(field.style().size, 21);

  loc.locText(gone, "IDS_TR_NONE");
  EXPECT_EQ(gone.text(), "!!!IDS_TR_NONE!!!");
  stage.dispatch([&] { gone.remove(); });

  loc.pick(languageFor("sv"));
  EXPECT_EQ(field.text(), "JA");
  EXPECT_EQ(field.style().size, 19);
  EXPECT_DOUBLE_EQ(field.y + field.area().y + field.measure().height / 2, 128);
}

}  // namespace
}  // namespace saporia
