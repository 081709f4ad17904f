// The interpreter of popup scripts, a node at the centre of the stage: it applies a script's parameters, keeps its
// table of popups, and shows one at a time over a dark cover. Popups that cannot lead to the game (a script that runs
// away, or a popup in which nothing that a person can press leads there) are taken down.
#pragma once

#include "platform/platform.h"
#include "privacy/command_runner.h"
#include "privacy/element.h"
#include "privacy/way_out.h"

namespace saporia {

class CtrlEU : public ScriptObject, private CommandRunner::Target {
 public:
  struct Links {
    Action allFormsClosed;  // a command has gone to the game
    Action showPrivacyPage;
    Action eventEnded;
    Action noWayOut;  // a popup that cannot lead to the game has been taken down; may be empty
  };

  CtrlEU(Stage& stage, GlobalValues& values, const PropLibrary& props, const SystemFacts& system, Links links);

  // Shows the script's first popup unless `int_agree` has a value by then.
  void parse(const std::string& script);
  // Runs a list as an event of its own, or as part of the one under way.
  void parseCmdList(const std::string& list);

  bool popupsUp() const { return cover_.visible; }

  // The privacy button and the consent-settings button, as scripts have made them. Each has one place at a time: in
  // the slot of the corner menu that took it last, or out of sight here.
  ScriptObject& btnMainPrivacy() { return btnMainPrivacy_; }
  ScriptObject& btnMainConsent() { return btnMainConsent_; }
  void lendButton(ScriptObject& button, Node& slot) { shelf_.lend(button, slot); }

 private:
  ScriptObject* element(std::string_view name) override;
  void gotoPopup(std::string_view word) override;
  double scaleConsentButton(const ScriptValue& scale) override;

  void handleEvent(const Action& event);
  // A fault is logged, and ends only `step`.
  void attempt(const Action& step);
  void screenSizeStretch();
  void makePopup(std::string_view name);
  void clearPopup();
  void closePopups();
  // Takes the popup down if it has become one that cannot lead to the game.
  void checkWayOut();
  void runEveryTickLists();

  GlobalValues& values_;
  const SystemFacts& system_;
  Links links_;
  CommandRunner runner_;
  ElementContext context_;
  Node& cover_;
  ScriptObject& curPopUp_;
  Node& shelf_;
  ScriptObject& btnMainPrivacy_;
  ScriptObject& btnMainConsent_;
  PopupTable popups_;
  std::map<std::string, KelEf*, std::less<>> elements_;  // of the popup shown now
  std::string shown_;                                    // its name
  double aspectStageWH_ = kStageBox.width / kStageBox.height;
  long popupsCleared_ = 0;
  long popupChecked_ = 0;  // the count of clearings when a popup was last found to have a way out
  bool namesTheGame_ = false;
  bool inEvent_ = false;
};

}  // namespace saporia
