#include <gmock/gmock.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "host/disk_files.h"
#include "platform/object_store.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

constexpr const char* kStores[] = {"saporia", "kelEU", "halvery/installedList"};

// Of a length that changes with every generation, so a file cut short or mixed from two cannot pass for whole.
std::string paddingOf(int generation) {
  return std::string(1000 + generation * 37 % 5000, static_cast<char>('a' + generation % 26));
}

int generationIn(ObjectStore& store) { return store.integer("generation").value_or(0); }

// Writes every store anew, for ever, a generation at a time.
[[noreturn]] void writeForever(const std::string& directory) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Log log;
  DiskFiles files(directory, log);
  ObjectStores stores(files, log);
  for (int generation = generationIn(stores.open(kStores[0])) + 1;; ++generation) {
    for (const char* name : kStores) {
      ObjectStore& store = stores.open(name);
      store.set("generation", generation);
      store.set("padding", paddingOf(generation));
      store.flush();
    }
  }
}

// Kills a process at random moments while it writes the stores: each must then be whole, and hold either what it
// held before or something newer.
TEST(KilledWriterTest, LeavesEveryStoreWholeAndNoDraftsPileUp) {
  const ScratchDirectory scratch;
  std::vector<std::string> logLines;
  Log log([&logLines](Log::Severity, const std::string& line) { logLines.push_back(line); });
  std::map<std::string, int> generations;
  std::mt19937 random(12);
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) writeForever(scratch.path());
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    ::kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    DiskFiles files(scratch.path(), log);
    ObjectStores stores(files, log);
    for (const char* name : kStores) {
      SCOPED_TRACE(name);
      ObjectStore& store = stores.open(name);
      const int generation = generationIn(store);
      EXPECT_GE(generation, generations[name]);
      if (generation > 0) {
        EXPECT_EQ(store.text("padding"), paddingOf(generation));
      }
      generations[name] = generation;
    }
    ASSERT_THAT(logLines, testing::IsEmpty());
  }
  EXPECT_GT(generations["saporia"], 50);

  // The next run that writes a store takes away the drafts that were left beside it.
  DiskFiles files(scratch.path(), log);
  ObjectStores stores(files, log);
  for (const char* name : kStores) stores.open(name).flush();
  std::vector<std::string> drafts;
  for (const std::string folder : {"stores", "stores/halvery"}) {
    std::ranges::copy_if(files.list(folder), std::back_inserter(drafts),
                         [](const std::string& name) { return name.ends_with(".tmp"); });
  }
  EXPECT_THAT(drafts, testing::IsEmpty());
}

}  // namespace
}  // namespace saporia
