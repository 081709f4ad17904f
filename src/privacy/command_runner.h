// Carries out the command lists of a popup script. The script is outside input, so each event (the script's arrival,
// a press, a tick) has a budget of work and of nesting.
#pragma once

#include "privacy/global_values.h"
#include "privacy/script_object.h"
#include "privacy/script_parser.h"

namespace saporia {

// The script has used up its budget.
struct ScriptRunaway : std::runtime_error {
  ScriptRunaway() : std::runtime_error("the script does not come to an end") {}
};

class CommandRunner {
 public:
  // What commands act on, besides the global values.
  class Target {
   public:
    virtual ~Target() = default;

    // Of the popup shown now; none if it has no such element.
    virtual ScriptObject* element(std::string_view name) = 0;
    virtual void gotoPopup(std::string_view word) = 0;
    // Sets the width scale of the consent-settings button, and returns what it has become.
    virtual double scaleConsentButton(const ScriptValue& scale) = 0;
  };

  static constexpr std::size_t kCostOfASave = 1000;

  CommandRunner(Target& target, GlobalValues& values, Log& log) : target_(target), values_(values), log_(log) {}

  // Renews the budget.
  void beginEvent() { spent_ = 0; }
  // Counts work against the budget: 1 for a command or a property, and more for a long text.
  void spend(std::size_t cost);
  void spendOn(std::string_view text) { spend(1 + text.size() / 32); }

  // Throws `ScriptFault` at a command that cannot be carried out, and `ScriptRunaway`.
  void parseCmdList(std::string_view list);

 private:
  void run(std::string_view text);
  void doResult(const Binary& assignment);
  bool checkCondition(const Binary& condition);
  ScriptValue toValue(std::string_view word);
  // The element that a dotted word starts with, or none. Either way the word loses all up to its first dot.
  ScriptObject* takeElement(std::string_view& word);

  Target& target_;
  GlobalValues& values_;
  Log& log_;
  std::size_t spent_ = 0;
  int depth_ = 0;
};

}  // namespace saporia
