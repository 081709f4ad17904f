/*
 * Plays levels through play() on a cut-down copy of the assets and reads back its report and its
 * trace of events. The constructor removes the levels, a test adds the ones it wants, and run()
 * then fills report and trace, which the checks read. The last test leaves play() out and drives a
 * Player on the game fixture itself, to see when it gives up.
 */
#include "playtest/play.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/player/player.h"
#include "support/game_fixture.h"

namespace saporia {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A copy of the assets that has only the levels which a test gives to the first recipe.
class PlayTest : public testing::Test {
 protected:
  PlayTest() {
    fs::copy(findAssetDirectory(), assets_, fs::copy_options::recursive);
    // Files named recipe stay, so each recipe is still there but has no levels until a test adds
    // one.
    for (const std::string& file : listAssets(assets_ + "/recipes", ".yaml")) {
      if (stemOf(file) != "recipe") fs::remove(file);
    }
  }

  // Every added level is a copy of the same shopping level, so the tests differ in the numbers
  // present and not in what is played. Adding a number twice throws, as copy_file does not
  // overwrite.
  void addShoppingAsLevel(int level) const {
    fs::copy_file(findAssetDirectory() + "/recipes/01-burger/level1.yaml",
                  assets_ + "/recipes/01-burger/level" + std::to_string(level) + ".yaml");
  }

  // Sets the recipes and the trace file itself, whatever the options hold, and replaces the report
  // and trace of the run before. The trace has to be read here, since its directory goes away on
  // return.
  bool run(PlayOptions options) {
    const ScratchDirectory data;
    options.recipes = {1};
    options.traceFile = data.path() + "/trace";
    std::ostringstream output;
    const bool finished = play({Settings{}, data.path(), std::make_shared<Assets>(assets_)}, options, output);
    report = linesOf(output.str());
    trace = linesOf(readAsset(options.traceFile));
    return finished;
  }

  // Counts moves made while no finger is down: down, move, up, move gives 1. A deactivate ends a
  // press just as an up does, and lines without a kind change nothing.
  int movesWithTheFingerUp() const {
    int moves = 0;
    bool down = false;
    for (const std::string& line : trace) {
      const std::string kind = nlohmann::json::parse(line).value("kind", "");
      if (kind == "down" || kind == "up" || kind == "deactivate") down = kind == "down";
      if (kind == "move" && !down) ++moves;
    }
    return moves;
  }

  std::vector<std::string> report;
  std::vector<std::string> trace;

 private:
  // Must stay declared before assets_, whose initialiser asks it for its path.
  ScratchDirectory scratch_;
  std::string assets_ = scratch_.path() + "/assets";
};

TEST_F(PlayTest, AMissingLevelFailsAndPlayGoesOn) {
  // Levels 2 and 6 are left out, one in the middle and one at the end, so 4 of 6 finish and a
  // failure is seen not to stop the levels after it.
  for (const int level : {1, 3, 4, 5}) addShoppingAsLevel(level);
  EXPECT_FALSE(run({}));
  EXPECT_THAT(report, ElementsAre(StartsWith("recipe 1 level 1 finished ticks="),
                                  StartsWith("recipe 1 level 2 FAILED: "), StartsWith("recipe 1 level 3 finished"),
                                  StartsWith("recipe 1 level 4 finished"), StartsWith("recipe 1 level 5 finished"),
                                  StartsWith("recipe 1 level 6 FAILED: "), "4 of 6 levels finished"));
}

TEST_F(PlayTest, AMonkeysSeedGivesOneRunAndATouchScreenSeesNoLiftedFinger) {
  addShoppingAsLevel(1);
  EXPECT_TRUE(run({.level = 1, .touch = true, .monkeySeed = 1}));
  EXPECT_EQ(movesWithTheFingerUp(), 0);
  const std::vector<std::string> first = trace;

  run({.level = 1, .touch = true, .monkeySeed = 1});
  EXPECT_EQ(trace, first);
  run({.level = 1, .touch = true, .monkeySeed = 2});
  EXPECT_NE(trace, first);
  // A pointer without touch does move while it is up, which shows that the count of 0 above is not
  // empty talk.
  run({.level = 1});
  EXPECT_GT(movesWithTheFingerUp(), 0);
}

using PlayerTest = GameTest;

TEST_F(PlayerTest, GivesUpWhenItsTargetIsCovered) {
  start();
  ASSERT_TRUE(tickUntil([this] { return showing("play_btn"); }));
  Node& cover = stage().root().make("cover");
  cover.box = kStageBox;
  // The cover fills the stage and blocks input, so play_btn is still showing but can't be pressed.
  cover.input = Input::Block;
  Onlooker nobody;
  Player player(host(), {}, nobody);
  EXPECT_THAT(player.play(1000, 100), testing::Optional(HasSubstr("nothing shows what to do")));

  cover.remove();
  // play returns a reason when it gives up and nothing when it gets through. The same player
  // succeeds here, so the cover alone was what held it up.
  EXPECT_EQ(player.play(1000, 100), std::nullopt);
}

}  // namespace
}  // namespace saporia
