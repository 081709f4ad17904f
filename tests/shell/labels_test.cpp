/*
 * Writes named labels into text fields and looks at three moments: right after the write, inside a
 * timer of the same tick and after that tick. Some labels stand at once, while others are filled
 * in during the tick, so the order of the timers matters.
 */
#include "shell/labels.h"

#include "content/asset_directory.h"
#include "support/memory_files.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

class LabelsTest : public StageTest {
 protected:
  MemoryFiles files;
  ObjectStores stores{files, log};
  Localization loc{log, stores, "en", findAssetDirectory() + "/strings/game"};
  Localization shared{log, stores, "en", findAssetDirectory() + "/strings/game"};
  Labels labels{loc, shared};
};

// What a field shows as it is written, and what a timer of 0 ms that is set just after it finds there.
TEST_F(LabelsTest, TheButtonsAndDialogsAreWrittenAtOnceAndNextLast) {
  struct Write {
    const char* name;
    const char* atOnce;
    const char* withinTheTick;
  };
  const Write kWrites[] = {{"play", "PLAY", "PLAY"}, {"try-again", "TRY AGAIN", "TRY AGAIN"},
                           {"yes", "YES", "YES"},    {"exit", "Exit the game?", "Exit the game?"},
                           {"skip", "", "SKIP"},     {"next", "", ""}};
  for (const Write& write : kWrites) {
    SCOPED_TRACE(write.name);
    TextField& field = root.make<TextField>(write.name, Rect{0, 0, 600, 60}, TextStyle{.size = 20});
    labels.write(field, Value::parse(write.name, "scene.yaml"));
    EXPECT_EQ(field.text(), write.atOnce);
    std::string found = "none";
    // This timer is set after the write, so it finds "skip" already filled in. "next" is still
    // empty here but must have its text once the tick is over.
    root.after(0, [&] { found = field.text(); });
    tick();
    EXPECT_EQ(found, write.withinTheTick);
    EXPECT_FALSE(field.text().empty());
  }
}

}  // namespace
}  // namespace saporia
