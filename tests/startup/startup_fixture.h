// The whole game against the sample server, over real sockets.
#pragma once

#include "privacy/global_values.h"
#include "sample_server/sample_site.h"
#include "startup/boot_up.h"
#include "support/game_fixture.h"

namespace saporia {

class StartUpTest : public GameTest {
 protected:
  static constexpr const char* kScriptRequest = "/consent.php?&";
  static constexpr const char* kCallback = "/consent.php?int_";

  StartUpTest() {
    addPrivacyRoutes(server);
    settings.privacyHost = server.address();
  }

  void serveScript(const std::string& script) { server.serve("/consent.php", {script}); }

  // Lets every request that is under way end, and delivers the answers.
  void exchange() {
    host().device().http().wait(std::chrono::seconds(60));
    tick();
  }
  // Starts the game, and delivers the answers to its first requests.
  void launch() {
    start();
    tick();
    exchange();
  }
  [[nodiscard]] bool reachesStartPage() {
    exchange();
    return tickUntil([this] { return whereabouts().screen == "startpage"; });
  }

  const BootUp& bootUp() { return host().game().startUp(); }
  std::string value(std::string_view name) { return textOf(bootUp().values().getVal(name)); }

  static std::string inPopup(const std::string& path) { return "popups.curPopUp." + path; }
  void tapInPopup(const std::string& path) { tap(inPopup(path)); }
  // "btnPrv" or "btnCns".
  void tapInCorner(const std::string& slot) { tap(inCorner(slot)); }
  static std::string inCorner(const std::string& path) { return "privacyTxtMc_25.btnConfigMc.menu." + path; }

  SampleServer server;
};

}  // namespace saporia
