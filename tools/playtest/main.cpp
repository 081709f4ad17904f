// `playtest`: the real game, headless, on a virtual clock (docs/playtest.md).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "content/asset_directory.h"
#include "host/options.h"
#include "host/temporary_directory.h"
#include "playtest/bench.h"
#include "playtest/drive.h"
#include "playtest/play.h"
#include "playtest/sheet.h"

namespace saporia {
namespace {

// The exit status for the exceptions that main() catches, such as a refused option. Levels that
// fail give EXIT_FAILURE instead, so a script can tell the two apart.
constexpr int kBadInput = 2;

// One object serves all four commands, which works because exactly one of them is parsed in a run.
struct CommonOptions {
  HostOptions host;
  std::uint64_t seed = 1;
  bool verbose = false;
};

// The options are bound by reference and filled in by app.parse(), so they must outlive it.
CLI::App& addCommand(CLI::App& app, const std::string& name, const std::string& purpose, CommonOptions& options) {
  CLI::App& command = *app.add_subcommand(name, purpose);
  options.host.addTo(command);
  command.add_option("--seed", options.seed, "The seed of the game's random numbers");
  command.add_flag("--verbose", options.verbose, "Show the game's whole log, not only its errors");
  return command;
}

// Returns the option so that another can be made to depend on it. The range is checked for each
// number given.
CLI::Option* addRecipeOption(CLI::App& command, std::vector<int>& recipes) {
  return command.add_option("--recipe", recipes, "A recipe to play; all if none is given")
      ->check(CLI::Range(1, kRecipeCount));
}

void addPlayOptions(CLI::App& command, PlayOptions& options) {
  CLI::Option* recipe = addRecipeOption(command, options.recipes);
  // Refused without --recipe; with several recipes it picks that level of each. No range is
  // checked here, as play() reports a level that does not exist as failed.
  command.add_option("--level", options.level, "Open and play just this level")->needs(recipe);
  command.add_flag("--touch", options.touch, "No pointer moves while the finger is up");
  command.add_option("--monkey", options.monkeySeed, "Mix in bursts of random input")->type_name("SEED");
  command.add_option("--shots", options.shotsDirectory, "Write pictures of the play")->type_name("DIR");
  command.add_option("--trace", options.traceFile, "Write the events as JSON lines")->type_name("FILE");
}

// `--size WIDTHxHEIGHT`: the frame that the bench draws, as a window or a screen of that size would.
void addSizeOption(CLI::App& command, BenchOptions& options) {
  const auto parse = [&options](const std::string& size) {
    constexpr int kLargest = 8192;
    int width = 0, height = 0, end = 0;
    // %n stores how many characters were read and is not counted in the result, so 2 is a full
    // match. For `1920x1080` end is 9, the whole length; for `1920x1080p` it is 9 of 10, which is
    // refused.
    if (std::sscanf(size.c_str(), "%dx%d%n", &width, &height, &end) != 2 || end != static_cast<int>(size.size()) ||
        std::min(width, height) < 1 || std::max(width, height) > kLargest)
      throw CLI::ValidationError("--size", "wants WIDTHxHEIGHT in pixels, such as 1920x1080");
    options.width = width;
    options.height = height;
  };
  command.add_option_function<std::string>("--size", parse, "The size of the frame, 1280x768 if not given")
      ->type_name("WxH");
}

HeadlessSetup setupOf(const CommonOptions& options, const std::string& scratchDirectory) {
  return {options.host.settings(), options.host.dataDirectory.empty() ? scratchDirectory : options.host.dataDirectory,
          std::make_shared<Assets>(findAssetDirectory()), options.seed,
          [verbose = options.verbose](Log::Severity severity, const std::string& line) {
            // Goes to standard error, because standard output carries the answers and reports.
            if (verbose || severity == Log::Severity::Error) std::cerr << line << '\n';
          }};
}

int run(int argc, char** argv) {
  CLI::App app("Runs Saporia without a window, on a virtual clock.", "playtest");
  app.require_subcommand(1);
  CommonOptions common;
  PlayOptions playOptions;
  std::string sheetDirectory;
  CLI::App& playCommand = addCommand(app, "play", "Let the automatic player cook", common);
  addPlayOptions(playCommand, playOptions);
  CLI::App& driveCommand = addCommand(app, "drive", "Answer commands from standard input in JSON", common);
  BenchOptions benchOptions;
  CLI::App& benchCommand = addCommand(app, "bench", "Measure frame times and memory", common);
  addRecipeOption(benchCommand, benchOptions.recipes);
  addSizeOption(benchCommand, benchOptions);
  addCommand(app, "sheet", "Draw every prop in numbered cells", common).add_option("DIR", sheetDirectory)->required();
  try {
    // Only requests such as --help are caught here. A parse error goes on to main() and ends with
    // kBadInput.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }

  // Must live until the command returns: the setup keeps only its path, and the game uses it when
  // no data directory was given.
  const TemporaryDirectory scratch;
  const HeadlessSetup setup = setupOf(common, scratch.path());
  // A CLI::App is true if it was parsed. As one command is required, the last branch can only be
  // `sheet`.
  if (playCommand) return play(setup, playOptions, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (driveCommand) {
    drive(setup, std::cin, std::cout);
  } else if (benchCommand) {
    bench(setup, benchOptions, std::cout);
  } else {
    writeSheets(setup.assets->pantry, sheetDirectory);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace saporia

int main(int argc, char** argv) {
  try {
    return saporia::run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return saporia::kBadInput;
  }
}
