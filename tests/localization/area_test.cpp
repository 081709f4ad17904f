// Texts that are fitted as they are, such as the title of a game on a house banner, rather than fetched by key.
#include "content/asset_directory.h"
#include "localization/localization.h"
#include "support/memory_files.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

class AreaTest : public StageTest {
 protected:
  MemoryFiles files;
  ObjectStores stores{files, log};
  Localization loc{log, stores, "en", findAssetDirectory() + "/strings/crosspromo", "LocalizationKel"};
};

TEST_F(AreaTest, AnAreaKeepsItsFirstLinesAndSizeButTakesEachNewTextAndEachLanguagesOffset) {
  TextField& title = root.make<TextField>("title", Rect{0, 0, 200, 28}, TextStyle{.size = 30});
  loc.writeInArea(title, "SUNDAE SKIES", 1, 15);
  EXPECT_EQ(title.style().size, 15);
  EXPECT_TRUE(title.style().bold);

  loc.writeInArea(title, "A TITLE LONG ENOUGH FOR TWO LINES", 2, 40);
  EXPECT_EQ(title.text(), "A TITLE LONG ENOUGH FOR TWO LINES");
  EXPECT_EQ(title.style().size, 11);  // the longest size at which it keeps to the first call's one line

  loc.writeInArea(title, "TACO TUMBLE", 3, 40);
  const std::pair<const char*, double> kSizes[] = {{"fr", 14}, {"sv", 13}, {"pl", 14}, {"de", 15}};
  for (const auto& [language, size] : kSizes) {
    loc.pick(languageFor(language));
    EXPECT_EQ(title.text(), "TACO TUMBLE") << language;
    EXPECT_EQ(title.style().size, size) << language;
  }
}

TEST_F(AreaTest, ANegativeSizeStartsFromTwentyNineAndMinusOneFromTheFieldsOwn) {
  const std::pair<int, double> kStarts[] = {{-1, 20}, {-2, 29}, {-40, 29}, {12, 12}};
  for (const auto& [given, size] : kStarts) {
    TextField& field = root.make<TextField>("field", Rect{0, 0, 400, 60}, TextStyle{.size = 20});
    loc.writeInArea(field, "NEW", 1, given);
    EXPECT_EQ(field.style().size, size) << given;
  }
}

}  // namespace
}  // namespace saporia
