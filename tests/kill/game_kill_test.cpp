#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "sample_server/sample_site.h"
#include "support/child_process.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kKillsPerDataDirectory = 20;  // so that the consent popups are answered, and killed, now and then
constexpr int kLongestRunMilliseconds = 1500;

// What is wrong with the stores in the data directory: one that does not read as a JSON object, or one that the game
// has set aside as damaged.
std::vector<std::string> faultsOfStores(const std::string& directory) {
  std::vector<std::string> faults;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(directory + "/stores", ignored)) {
    const std::string name = entry.path().string();
    if (name.ends_with(".damaged")) faults.push_back(name + " was set aside");
    if (!name.ends_with(".json")) continue;
    std::ifstream file(name);
    const nlohmann::json store = nlohmann::json::parse(file, nullptr, false);
    if (!store.is_object()) faults.push_back(name + " is torn");
  }
  return faults;
}

// The game is killed at a random moment of a play-through, again and again in the same data directory, and every
// store it has must be whole each time.
TEST(GameKillTest, EveryStoreIsWholeAfterEachKill) {
  SampleServer server;
  addPrivacyRoutes(server);
  addPromotionRoutes(server);
  std::mt19937 random(2);
  std::optional<ScratchDirectory> data;
  int storesSeen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    if (kill % kKillsPerDataDirectory == 0) data.emplace();
    ChildProcess game({SAPORIA_PLAYTEST, "play", "--recipe", "1", "--data-dir", data->path(), "--set",
                       "privacy_host=" + server.address(), "--set", "promo_url=" + server.address()});
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % kLongestRunMilliseconds));
    game.killNow();
    const std::vector<std::string> faults = faultsOfStores(data->path());
    ASSERT_TRUE(faults.empty()) << "after kill " << kill << ": " << faults.front();
    std::error_code ignored;
    storesSeen += fs::exists(data->path() + "/stores/kelEU.json", ignored) ? 1 : 0;
  }
  EXPECT_GT(storesSeen, kKills / 2);
}

}  // namespace
}  // namespace saporia
