/*
 * Tests files and the key-value stores above them on a real directory: paths stay inside, files
 * are replaced whole, and stores outlive damage and failed writes. A store lives in memory under
 * its name; `flush` takes it to its file, and `closeAll` makes the next open read that file again.
 */
#include <gmock/gmock.h>

#include "host/disk_files.h"
#include "platform/object_store.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public testing::Test {
 protected:
  ScratchDirectory scratch;
  std::vector<std::string> logLines;
  Log log{[this](Log::Severity, const std::string& line) { logLines.push_back(line); }};
  // One level below the scratch directory, so that "../secret" has a real file to aim at.
  DiskFiles files{scratch.path() + "/data", log};
  ObjectStores stores{files, log};
};

TEST_F(StorageTest, NoPathLeadsOutOfTheDataDirectory) {
  const std::string secret = scratch.write("secret", "kept");
  ASSERT_TRUE(files.write("cache/a", "inside"));
  // The length is given because the text holds a null byte, at which a plain literal would end.
  // Cut there, the path would name the existing "cache/a".
  const std::vector<std::string> paths{"../secret", "cache/../../secret",        secret, "..", ".", "",
                                       "cache/",    std::string("cache/a\0b", 9)};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files.read(path));
    EXPECT_FALSE(files.exists(path));
    EXPECT_TRUE(files.list(path).empty());
    EXPECT_FALSE(files.write(path, "changed"));
    EXPECT_FALSE(files.rename("cache/a", path));
    EXPECT_FALSE(files.remove(path));
  }
  EXPECT_EQ(DiskFiles(scratch.path(), log).read("secret"), "kept");
  // The refused renames must have left their source in place.
  EXPECT_EQ(files.read("cache/a"), "inside");
}

TEST_F(StorageTest, AFileIsReplacedWholeAndNoDraftIsLeft) {
  const std::string bytes("new\0bytes", 9);
  ASSERT_TRUE(files.write("cache/a", "old"));
  // Opened before the replacement and read after it, so it shows whether the old file itself was
  // touched.
  std::ifstream reader(scratch.path() + "/data/cache/a");
  ASSERT_TRUE(files.write("cache/a", bytes));

  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "old");  // it was never written in place
  EXPECT_EQ(files.read("cache/a"), bytes);
  EXPECT_FALSE(files.write("cache", "over a folder"));
  EXPECT_THAT(DiskFiles(scratch.path(), log).list("data"), ElementsAre("cache"));
  EXPECT_THAT(files.list("cache"), ElementsAre("a"));
}

TEST_F(StorageTest, AStoreIsSharedByNameAndKeepsWhatWasFlushed) {
  stores.open("maker/games").set("count", 3);
  stores.open("maker/games").set("name", "not UTF-8: \xff");
  ASSERT_TRUE(stores.open("maker/games").flush());
  // Not flushed, so closing loses it and the count reads 3 again.
  stores.open("maker/games").set("count", 4);
  stores.closeAll();

  ObjectStore& store = stores.open("maker/games");
  EXPECT_EQ(store.integer("count"), 3);
  EXPECT_THAT(store.text("name").value(), HasSubstr("not UTF-8"));
  // A value of another type counts as absent and is not converted.
  EXPECT_FALSE(store.text("count"));
  EXPECT_FALSE(store.integer("name"));
  EXPECT_FALSE(stores.open("other").has("count"));

  // Reaches the file without a flush, unlike `set`.
  store.clear();
  stores.closeAll();
  EXPECT_FALSE(stores.open("maker/games").has("count"));
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndStartsEmpty) {
  // An object cut short, a list in place of an object, an empty file, and bytes that are no text.
  for (const std::string damaged : {"{\"count\": 3", "[1, 2]", "", "\xff\xfe"}) {
    SCOPED_TRACE(damaged);
    scratch.write("data/stores/saporia.json", damaged);
    stores.closeAll();
    ObjectStore& store = stores.open("saporia");
    EXPECT_FALSE(store.has("count"));
    store.set("count", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(files.read("stores/saporia.json.damaged"), damaged);
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(StorageTest, AStoreThatCannotBeWrittenIsLoggedAndGoesOnInMemory) {
  // A file in the directory's place makes the write fail whatever rights the test runs with.
  scratch.write("data", "a file where the directory should be");
  ObjectStore& store = stores.open("saporia");
  store.set("count", 1);

  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.integer("count"), 1);
  EXPECT_THAT(logLines, ElementsAre(HasSubstr("cannot write stores/saporia.json")));
  EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
}  // namespace saporia
