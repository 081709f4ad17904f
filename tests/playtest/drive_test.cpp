/*
 * Feeds lines of commands to drive() and checks the JSON answers it writes, one for each line.
 * Each call of answersTo is a launch with a data directory of its own, so no state passes from one
 * call to the next, and a test that needs an earlier state has to replay the commands that lead to
 * it. Answers are found by position, so the index given to at() counts the commands from 0.
 */
#include "playtest/drive.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "content/asset_directory.h"
#include "render/codec.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

using nlohmann::json;

class DriveTest : public testing::Test {
 protected:
  // One answer for each line, from a launch of its own.
  std::vector<json> answersTo(const std::string& commands) const {
    const ScratchDirectory data;
    std::istringstream input(commands);
    std::stringstream output;
    drive({Settings{}, data.path(), assets_}, input, output);
    std::vector<json> answers;
    // A line that is not JSON makes parse throw, so stray output fails the test.
    for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
    return answers;
  }

 private:
  std::shared_ptr<const Assets> assets_ = std::make_shared<Assets>(findAssetDirectory());
};

TEST_F(DriveTest, PressesWhatItFindsAndTellsWhatHappened) {
  const std::vector<json> launch = answersTo("state\ntick 240\nstate\nget play_btn");
  EXPECT_EQ(launch.at(0), (json{{"screen", "preloader"}, {"recipe", 0}, {"level", 0}}));
  EXPECT_EQ(launch.at(1), json::object());
  EXPECT_EQ(launch.at(2)["screen"], "startpage");
  const auto box = launch.at(3).at("bounds").get<std::vector<double>>();
  // The bounds are x, y, width and height, so this is the middle of the button. It is cut to whole
  // numbers because the same x and y are compared with the recorded event below.
  const int x = static_cast<int>(box[0] + box[2] / 2);
  const int y = static_cast<int>(box[1] + box[3] / 2);

  const std::string down = "down " + std::to_string(x) + " " + std::to_string(y);
  // The new launch waits the same 240 ticks, so the button is where the first launch found it.
  // Answer 5 begins with the press itself, which shows that events hands over just what came since
  // the events before it.
  const std::vector<json> answers = answersTo("tick 240\nevents\n" + down + "\nup\ntick 240\nevents\nstate");
  EXPECT_THAT(answers.at(1).dump(), testing::HasSubstr(R"("event":"music","id":"bg2")"));
  EXPECT_EQ(answers.at(5)["events"][0],
            (json{{"tick", 240}, {"event", "input"}, {"kind", "down"}, {"x", x}, {"y", y}}));
  EXPECT_THAT(answers.at(5).dump(), testing::HasSubstr(R"("event":"screen","label":"selectpage")"));
  EXPECT_EQ(answers.at(6)["screen"], "selectpage");
}

TEST_F(DriveTest, ABadCommandGetsAnErrorAndDoesNothing) {
  const std::vector<std::string> bad{"",         "jump",      "tick",       "tick -1",   "tick 500 more",
                                     "tick 1.5", "down 5",    "down 5 5 5", "accel 1 2", "key escape",
                                     "get \xff", "open 22 1", "open 1 7",   "open 1",    "shot /no/such/place.png"};
  // This first events takes away what the launch itself recorded, so that the last one is empty if
  // no bad command did anything.
  std::string commands = "events\n";
  for (const std::string& command : bad) commands += command + "\n";
  const std::vector<json> answers = answersTo(commands + "events");

  // The two extra answers belong to the events commands at both ends. Even the empty line must be
  // answered, or the indices below would shift.
  ASSERT_EQ(answers.size(), bad.size() + 2);
  for (std::size_t index = 0; index < bad.size(); ++index)
    EXPECT_TRUE(answers[index + 1].contains("error")) << bad[index];
  EXPECT_EQ(answers.back()["events"], json::array());
}

TEST_F(DriveTest, TheAutomaticPlayerDismissesADialogWithoutLeaving) {
  const std::vector<json> answers = answersTo("tick 240\nkey back\nget leaveui\nauto 1\nget leaveui\nstate");
  EXPECT_EQ(answers.at(2)["visible"], true);
  EXPECT_EQ(answers.at(4)["visible"], false);
  EXPECT_EQ(answers.at(5)["screen"], "startpage");
}

TEST_F(DriveTest, ShortTurnsOfTheAutomaticPlayerAddUpToALongOne) {
  std::string shortTurns;
  // Each turn plays 1 + 2 ticks, so 200 turns make the 600 of the single long one. The state
  // between them must not disturb the player.
  for (int turn = 0; turn < 200; ++turn) shortTurns += "auto 1\nauto 2\nstate\n";
  const json events = answersTo("open 1 3\n" + shortTurns + "events").back();
  // Without this check, two runs that recorded no tilting at all would also count as equal.
  EXPECT_THAT(events.dump(), testing::HasSubstr(R"("kind":"accel")"));
  EXPECT_EQ(events, answersTo("open 1 3\nauto 600\nevents").back());
}

TEST_F(DriveTest, AShotIsAPictureOfTheWholeStage) {
  const ScratchDirectory scratch;
  // The space in the name shows that the path is the whole rest of the line.
  const std::string file = scratch.path() + "/a shot.png";
  EXPECT_EQ(answersTo("shot " + file).at(0), json::object());
  const std::optional<Bitmap> shot = decodePicture(readAsset(file));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1280);
  EXPECT_EQ(shot->height, 768);
}

}  // namespace
}  // namespace saporia
