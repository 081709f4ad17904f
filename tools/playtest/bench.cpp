/*
 * Measures how fast the game draws and how much memory it holds while a simulated player cooks.
 * bench() times the launch and a plain copy of one frame, then plays the chosen recipes twice in
 * the same game, so the second lap shows what memory still grows once everything has been used.
 * The frame figures are read after both laps and cover the two together. A player who gets stuck
 * ends the run with an exception before anything is reported.
 */
#include "playtest/bench.h"

#include <ctime>
#include <fstream>
#include <iomanip>

#include "playtest/player/player.h"
#include "playtest/timed_game.h"

namespace saporia {
namespace {

using Clock = TimedGame::Clock;

// Five minutes of game time, counted in ticks, so a slow machine gets no less play.
constexpr long kTicksPerScreen = 5 * 60 * kTicksPerSecond;

double millisecondsSince(Clock::time_point time) { return TimedGame::Milliseconds(Clock::now() - time).count(); }

double copyMilliseconds(std::span<const std::uint32_t> frame) {
  constexpr int kCopies = 201;
  std::vector<std::uint32_t> copy(frame.size());
  std::vector<double> times;
  // The buffer is allocated before the timing starts. Of the 201 sorted times the one at index 100
  // is the median, with 100 on either side, so a few interrupted copies do not shift it.
  while (times.size() < kCopies) {
    const Clock::time_point began = Clock::now();
    std::ranges::copy(frame, copy.begin());
    times.push_back(millisecondsSince(began));
  }
  // Reading the copy keeps the compiler from leaving it out.
  if (!std::ranges::equal(frame, copy)) throw std::logic_error("the copy of the frame differs");
  std::ranges::sort(times);
  return times[kCopies / 2];
}

// The kernel's high-water mark for this process, given in kilobytes. It does not fall when memory
// is freed, so a later reading shows growth only beyond the earlier peak.
double peakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("cannot read /proc/self/status");
}

// From wherever the game is, through the recipe and back to the start page.
void cook(TimedGame& game, int recipe) {
  Onlooker nobody;
  Player player(game, {recipe}, nobody);
  // The game may already be on the start page, so that page ends the loop only after a level has
  // been seen.
  for (bool begun = false; !begun || game.whereabouts().screen != "startpage";) {
    begun = begun || game.whereabouts().level > 0;
    if (const auto stuck = player.play(kTicksPerScreen)) {
      const Whereabouts& at = game.whereabouts();
      throw std::runtime_error("recipe " + std::to_string(recipe) + ", " + at.screen + ", level " +
                               std::to_string(at.level) + ": " + *stuck);
    }
  }
}

void playLap(TimedGame& game, const BenchOptions& options) {
  for (int recipe = 1; recipe <= kRecipeCount; ++recipe) {
    // An empty list means every recipe. Chosen ones are played in numerical order, and once each
    // even if listed twice.
    if (options.recipes.empty() || std::ranges::count(options.recipes, recipe) > 0) cook(game, recipe);
  }
}

}  // namespace

void bench(const HeadlessSetup& setup, const BenchOptions& options, std::ostream& report) {
  // std::clock() gives processor time used so far, so it must be read before the game is made. The
  // wall time of the launch is added to it below.
  const double loading = 1000.0 * std::clock() / CLOCKS_PER_SEC;  // of the program, its libraries and the assets
  const Clock::time_point began = Clock::now();
  TimedGame game(setup, options.width, options.height);
  game.launch();
  const double firstFrame = loading + millisecondsSince(began);
  const double copy = copyMilliseconds(game.renderer().pixels());

  playLap(game, options);
  const double firstPeak = peakResidentMegabytes();
  playLap(game, options);
  // Taking the larger keeps the growth from going below zero: peaks of 300 and then 299.9 give 0,
  // not -0.1.
  const double peak = std::max(firstPeak, peakResidentMegabytes());  // the kernel's count is a little inexact

  const std::pair<const char*, double> figures[] = {{"frame_copy_ms", copy},
                                                    {"frame_median_ms", game.frames().quantile(0.5)},
                                                    {"frame_p99_ms", game.frames().quantile(0.99)},
                                                    {"frame_max_ms", game.frames().max()},
                                                    {"swap_max_ms", game.swaps().max()},
                                                    {"first_frame_ms", firstFrame},
                                                    {"peak_rss_mb", peak},
                                                    {"second_lap_growth_mb", peak - firstPeak}};
  for (const auto& [name, value] : figures)
    report << name << ' ' << std::fixed << std::setprecision(3) << value << '\n';
  const Whereabouts& slowest = game.slowest();
  report << "frame_max_at " << slowest.screen << " recipe " << slowest.recipe << " level " << slowest.level << '\n';
}

}  // namespace saporia
