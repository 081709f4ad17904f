// The privacy controller. It owns the interpreter and the privacy page, and talks to the privacy
// host: it gets the popup script, falls back on a built-in one when none comes, and reports the answers. Whatever
// the server does, either popups are up or start-up goes on.
#pragma once

#include "privacy/interpreter.h"
#include "privacy/policy_text.h"
#include "privacy/privacy_page.h"

namespace saporia {

class PrivacyPolicy {
 public:
  struct Links {
    Action severStringLoaded;  // the server's script has arrived
    Action allFormsClosedFun;  // the popups have gone to the game
    Action openConsentForm;    // the consent settings are those of the platform's form
  };

  // Puts the empty interpreter into `root`.
  PrivacyPolicy(Node& root, Platform& platform, const PropLibrary& props, GlobalValues& values, Links links);

  // Requests the page, and parses the kept script or requests a new one. If `int_agree` has a value afterwards, the
  // caller goes on by itself; otherwise it waits for `allFormsClosedFun`.
  void init();

  CtrlEU& interpreter() { return interpreter_; }

  // How a corner menu stands: pushed into its corner or left at its host, at what scale, and how far from the edges
  // beyond the margin that its toggle gives.
  bool btnConfigMagnetCorner = false;
  double btnConfigSize = 1;
  double btnConfigBorder = 5;

  // Reports the global values; `onlyIfPending` tests that `int_callback` is 1.
  void makeCallbackToServer(bool onlyIfPending = true);

  // What the two buttons of the corner menu do.
  void show();
  void openConsentSettings();

 private:
  std::string address(std::string_view path, const std::string& query) const;
  std::string gameQuery() const;
  void requestScript();
  void receiveScript(const HttpAnswer& answer);
  void failScript();
  void loadDefaultGlobVar();
  void keepGoing();

  Platform& platform_;
  const PropLibrary& props_;
  Links links_;
  GlobalValues& values_;
  Scope scope_;
  Scope awaitingScript_;  // the request and its time-out
  CtrlEU& interpreter_;
  std::optional<PolicyText> text_;
  Ref<PrivacyPage> page_;
  bool scriptPresent_ = false;
  bool startUpGoesOn_ = false;
};

}  // namespace saporia
