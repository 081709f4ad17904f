/*
 * Plays recipes level by level and judges each level by where the game ends up and by what it
 * logs. play() checks the content, then makes a RecipeRun for each recipe, with its own game and
 * player, and adds the results to one Tally. Within a run a finished level leads into the next in
 * the same game. After a failure the game is started afresh and the next level opened directly.
 */
#include "playtest/play.h"

#include <filesystem>
#include <fstream>

#include "playtest/player/player.h"
#include "playtest/shots.h"
#include "playtest/trace.h"

namespace saporia {
namespace {

constexpr long kMinute = 60 * kTicksPerSecond;
constexpr long kTicksPerLevel = 5 * kMinute;
constexpr long kPatience = kMinute / 2;
// With random input a level gets 20 minutes of game time instead of 5, and the patience is 2
// minutes instead of half a minute.
constexpr long kMonkeyAllowance = 4;  // times as long

using Failure = std::optional<std::string>;

struct Tally {
  int finished = 0;
  int played = 0;
};

class RecipeRun {
 public:
  RecipeRun(const HeadlessSetup& setup, const PlayOptions& options, int recipe)
      : options_(options),
        recipe_(setup.assets->recipe(recipe)),
        game_(notingErrors(setup)),
        shots_(options.shotsDirectory.empty() ? std::nullopt
                                              : std::make_optional<Shots>(game_, options.shotsDirectory, recipe)),
        player_(game_, {recipe, options.touch, monkeySeed()}, shots_ ? *shots_ : nobody_) {}

  void play(Tally& tally, std::ostream& report, std::ostream& trace) {
    Way way = options_.level ? Way::Open : Way::FromLaunch;
    for (int level = options_.level.value_or(1); level <= options_.level.value_or(recipe_.levelCount); ++level) {
      const Failure failure = exists(level) ? playLevel(level, way) : "there is no " + recipe_.levelFile(level);
      report << "recipe " << recipe_.number << " level " << level << " "
             << (failure ? "FAILED: " + *failure : "finished ticks=" + std::to_string(ticksTaken_)) << std::endl;
      ++tally.played;
      tally.finished += failure ? 0 : 1;
      // A missing level leaves the way as it is: if level 2 is missing, the game is to go from 1
      // straight to 3, as after(1) expects, and 3 is still chained.
      if (exists(level)) way = failure ? Way::Open : Way::Chained;
      for (const TraceEvent& event : game_.recorder().takeEvents()) {
        if (!options_.traceFile.empty()) trace << lineOf(event) << '\n';
      }
    }
    if (shots_) shots_->writeContactSheets();
  }

 private:
  // How a level is come to.
  enum class Way { FromLaunch, Chained, Open };

  HeadlessSetup notingErrors(HeadlessSetup setup) {
    setup.logSink = [this, sink = setup.logSink](Log::Severity severity, const std::string& line) {
      if (sink) sink(severity, line);
      if (severity == Log::Severity::Error && !error_ && !reportsMissingLevel(line)) error_ = line;
    };
    return setup;
  }

  // That is the fault of the missing level, and not of the one before it.
  bool reportsMissingLevel(const std::string& line) const {
    return line.find(recipe_.package + ".level") != line.npos && line.ends_with(" is missing");
  }

  // Each recipe meets other antics.
  std::optional<std::uint64_t> monkeySeed() const {
    if (!options_.monkeySeed) return std::nullopt;
    // A recipe number from 1 to kRecipeCount is below the factor, so no two pairs of seed and
    // recipe give the same sum unless it overflows.
    return *options_.monkeySeed * (kRecipeCount + 1) + recipe_.number;
  }

  bool exists(int level) const { return std::filesystem::exists(recipe_.levelFile(level)); }

  Whereabouts at(int level) const { return {"gamepage", recipe_.number, level}; }

  // Where the game should be once the level is finished: at the next level whose file exists, or
  // on the start page if there is none.
  Whereabouts after(int level) const {
    while (++level <= recipe_.levelCount) {
      if (exists(level)) return at(level);
    }
    return {"startpage"};
  }

  Failure takeTurn() {
    const long allowance = options_.monkeySeed ? kMonkeyAllowance : 1;
    return player_.play(kTicksPerLevel * allowance, kPatience * allowance);
  }

  Failure expect(const Whereabouts& wanted) const {
    const Whereabouts& now = game_.whereabouts();
    if (now == wanted) return std::nullopt;
    return "the game went to " + now.screen + ", recipe " + std::to_string(now.recipe) + " level " +
           std::to_string(now.level);
  }

  Failure comeTo(int level, Way way) {
    if (way != Way::Chained) game_.start();
    if (way == Way::Open) game_.open(recipe_.number, level);
    constexpr int kScreensBeforeLevel = 4;
    // Level 0 means a screen outside the levels. The player takes a turn on each such screen, at
    // most four; a game already in a level skips the loop.
    for (int screen = 0; screen < kScreensBeforeLevel && game_.whereabouts().level == 0; ++screen) {
      if (const Failure stuck = takeTurn()) return "on the " + game_.whereabouts().screen + ": " + *stuck;
    }
    return expect(at(level));
  }

  Failure playLevel(int level, Way way) {
    error_.reset();
    Failure failure = comeTo(level, way);
    // Read after comeTo(), so the ticks spent on the way to the level are not counted.
    const long began = game_.stage().ticks();
    if (shots_) shots_->beginLevel(level);
    if (!failure) failure = takeTurn();
    if (!failure) failure = expect(after(level));
    ticksTaken_ = game_.stage().ticks() - began;
    if (shots_) shots_->endLevel(failure.has_value());
    // A logged error comes before the player's own failure, and fails even a level that was
    // finished.
    return error_ ? error_ : failure;
  }

  const PlayOptions& options_;
  const Recipe& recipe_;
  // This and the recipe are declared before the game, because its log sink uses them and may be
  // called while the game is being built.
  Failure error_;  // the first that the game logged in this level
  long ticksTaken_ = 0;
  HeadlessGame game_;
  Onlooker nobody_;
  std::optional<Shots> shots_;
  Player player_;
};

void checkContent(const HeadlessSetup& setup) {
  HeadlessGame game(setup);
  game.start();
  game.game().checkContent();
}

std::vector<int> recipesOf(const PlayOptions& options, const Assets& assets) {
  std::vector<int> recipes = options.recipes;
  if (recipes.empty()) {
    for (const Recipe& recipe : assets.recipes) recipes.push_back(recipe.number);
  }
  return recipes;
}

}  // namespace

bool play(const HeadlessSetup& setup, const PlayOptions& options, std::ostream& report) {
  checkContent(setup);
  std::ofstream trace;
  // The flush brings write errors to light. The call right after opening stops an unwritable path
  // before any recipe is played, and the one at the end catches a disk that has filled up.
  const auto checkTrace = [&] {
    if (!options.traceFile.empty() && !trace.flush()) throw std::runtime_error("cannot write " + options.traceFile);
  };
  if (!options.traceFile.empty()) trace.open(options.traceFile);
  checkTrace();

  Tally tally;
  for (const int recipe : recipesOf(options, *setup.assets))
    RecipeRun(setup, options, recipe).play(tally, report, trace);
  checkTrace();
  report << tally.finished << " of " << tally.played << " levels finished" << std::endl;
  return tally.finished == tally.played;
}

}  // namespace saporia
