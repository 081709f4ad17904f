// `saporia`: the game in a window.
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "content/asset_directory.h"
#include "desktop/main_loop.h"
#include "desktop/mixer.h"
#include "game/game.h"
#include "host/device.h"
#include "host/environment.h"
#include "host/options.h"
#include "render/prop_picture.h"

namespace saporia {
namespace {

constexpr int kIconSide = 128;

// Builds the game from the outside in and runs it until its stage has exited. The locals are
// destroyed in reverse, so the game goes before the device, the mixer and the window that it was
// built upon.
void play(const HostOptions& options, bool windowed) {
  const Settings settings = options.settings();
  const auto assets = std::make_shared<const Assets>(findAssetDirectory());
  Log log([](Log::Severity, const std::string& line) { std::cerr << line << '\n'; });

  Window window(!windowed);
  const Prop* icon = assets->pantry.props().find("app-icon");
  if (!icon) throw ContentError("there is no app-icon.svg to show as the window's icon");
  window.setIcon(drawProp(*icon, kIconSide));
  const Sensor sensor;
  Mixer mixer(assets->directory + "/sounds", log);
  Observer nobody;
  // Without an accelerometer the pointer stands in for it; MainLoop makes the same choice when it
  // takes a reading.
  Device device(settings, options.dataDirectory, sensor.found() ? MotionSource::Sensor : MotionSource::Pointer, log,
                mixer, nobody);
  device.pictures().borrow(window.renderer());
  device.pictures().decodeInBackground();
  // The callback keeps a reference to the log, which is made before the device and so outlives it.
  device.links().browse = [&log](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log.info("Links", SDL_GetError());
  };
  device.links().hasFocus = [] { return SDL_GetKeyboardFocus() != nullptr; };

  // In full screen this is the display's shape, in a window the stage's own, without the bars.
  const Rect shown = window.view().area();
  device.platform().system.screenAspect = shown.width / shown.height;

  Game game(device.platform(), assets, std::random_device{}());
  // stage() reads the run that start() makes, so the lines below cannot come before it.
  game.start();
  window.show(game.stage().root());
  MainLoop(window, sensor, game.stage()).run([&game] { game.tick(); }, [&game] { game.checkSomeContent(); });
}

int run(int argumentCount, char** arguments) {
  HostOptions options{.settingsFile = userSettingsFile(), .dataDirectory = userDataDirectory()};
  bool windowed = false;
  CLI::App app("Saporia, a cooking game. Alt+Enter toggles full screen, and Escape leaves.", "saporia");
  app.set_version_flag("--version", "saporia " + gameVersion());
  app.add_flag("--windowed", windowed, "Start in a window, not full screen");
  options.addTo(app);
  try {
    app.parse(argumentCount, arguments);
  } catch (const CLI::Success& helpOrVersion) {
    // CLI11 throws for --help and --version too. exit() prints their text and gives 0, while a bad
    // argument is another kind of exception and goes on to main().
    return app.exit(helpOrVersion);
  }
  play(options, windowed);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace saporia

// A standard exception from starting or playing ends here as one line and a failing exit code.
int main(int argumentCount, char** arguments) {
  try {
    return saporia::run(argumentCount, arguments);
  } catch (const std::exception& failure) {
    std::cerr << "saporia: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
