/*
 * Turns a script into popups on the stage and runs their commands. `parse` applies the parameters,
 * stores the popup bodies by name and shows the first; `makePopup` builds elements from a body
 * when a popup is asked for. Work enters through `handleEvent`, which renews the budget, contains
 * failures and afterwards checks that the popup can still be left. Elements and commands call back
 * into this object, so a popup may be replaced while it is being built; `popupsCleared_` reveals
 * that.
 */
#include "privacy/interpreter.h"

#include <algorithm>

#include "privacy/look.h"
#include "privacy/reach.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr const char* kTag = "BootUp";
constexpr double kPopupSize = 1.19;
constexpr std::size_t kCostOfAnElement = 50;

}  // namespace

CtrlEU::CtrlEU(Stage& stage, GlobalValues& values, const PropLibrary& props, const SystemFacts& system, Links links)
    : ScriptObject(stage, "popups"),
      values_(values),
      system_(system),
      links_(std::move(links)),
      runner_(*this, values, stage.log()),
      context_{props, system.year, [this](const std::string& list) { parseCmdList(list); }},
      cover_(make("cover")),
      curPopUp_(make<ScriptObject>("curPopUp")),
      shelf_(make("shelf")),
      btnMainPrivacy_(shelf_.make<ScriptObject>("btnMainPrivacy")),
      btnMainConsent_(shelf_.make<ScriptObject>("btnMainConsent")) {
  moveTo(kStageBox.centre());
  cover_.setDrawing({look::cover()});
  cover_.input = Input::Block;
  cover_.visible = false;
  // The shelf is a hidden home for the two buttons while no menu has them.
  shelf_.visible = false;
  for (auto [button, picture] : {std::pair{&btnMainPrivacy_, "button-privacy"}, {&btnMainConsent_, "button-consent"}}) {
    button->setDrawing({look::sprite(props, picture, {}, look::kCornerButtonScale)});
    button->handCursor = true;
  }
  // A width of 0 hides the consent button until a script scales it; the corner menu reads the same
  // number to choose its tray.
  btnMainConsent_.scaleX = 0;

  for (ScriptObject* part : {&curPopUp_, &btnMainPrivacy_, &btnMainConsent_}) exposePart(part->name(), *part);
  expose("aspectStageWH", {}, [this](const ScriptValue& value) { aspectStageWH_ = numberWithin(value, 0.1, 10); });
  eachTick([this] {
    if (popupsUp()) handleEvent([this] { runEveryTickLists(); });
  });
}

void CtrlEU::parse(const std::string& script) {
  // Done before any command runs, since the script itself may give `int_agree` a value.
  if (!values_.has("int_agree")) values_.keepScript(script);
  namesTheGame_ = namesTheGame(script);
  handleEvent([&] {
    const ScriptSections sections = sectionsOf(script);
    curPopUp_.x = 0;  // undoes the stretch of an earlier script
    curPopUp_.setScale(1);
    for (const ScriptEntry& parameter : quotedEntries(sections.parameters)) {
      runner_.spend(1);
      const std::string value(parameter.body);
      // Tried one by one, so a faulty parameter does not stop those after it.
      attempt([&] { parameter.name == "onStart" ? parseCmdList(value) : set(parameter.name, value); });
    }
    // Needs the parameters to be applied, because they may set the aspect and the popup's own
    // scale and position.
    screenSizeStretch();

    const std::vector<ScriptEntry> tables = parseObj(sections.popups);
    // A script without popups leaves those of an earlier script in place.
    if (tables.empty()) return;
    const std::vector<ScriptEntry> popups = parseObj(tables.front().body);
    popups_.clear();
    for (const ScriptEntry& popup : popups) {
      runner_.spendOn(popup.name);
      popups_.emplace(popup.name, popup.body);
    }
    // Takes the first in the order of the script, from the list and not from `popups_`.
    if (!popups.empty() && !values_.has("int_agree")) makePopup(popups.front().name);
  });
}

void CtrlEU::parseCmdList(const std::string& list) {
  handleEvent([&] { runner_.parseCmdList(list); });
}

void CtrlEU::handleEvent(const Action& event) {
  // A call from within an event joins it: it uses up the same budget, and what it throws goes to
  // the outer call.
  if (inEvent_) return event();
  inEvent_ = true;
  runner_.beginEvent();
  try {
    attempt(event);
  } catch (const std::exception& error) {
    // `attempt` has already dealt with script faults, so this is for graver errors such as a spent
    // budget, after which the popup cannot go on.
    stage().log().info(kTag, error.what());
    closePopups();
  }
  // Reset before the calls below, so that an event they cause counts as a new one.
  inEvent_ = false;
  checkWayOut();
  links_.eventEnded();
}

void CtrlEU::attempt(const Action& step) {
  try {
    step();
  } catch (const ScriptFault& fault) {
    stage().log().info(kTag, std::string("skipped: ") + fault.what());
  }
}

// The stage is stretched to the screen; this keeps a popup in its drawn proportions all the same.
void CtrlEU::screenSizeStretch() {
  // These lines build on one another. With a scale of 1, a stage aspect of 1.5 and a screen aspect
  // of 2, scaleY becomes 1.19 and scaleX 1.19 * 1.5 / 2 = 0.8925, and x is then multiplied by
  // 0.8925. They multiply what is there, so `parse` has to reset it first.
  curPopUp_.scaleY *= kPopupSize;
  curPopUp_.scaleX = curPopUp_.scaleY * aspectStageWH_ / system_.screenAspect;
  curPopUp_.x *= curPopUp_.scaleX;
}

ScriptObject* CtrlEU::element(std::string_view name) {
  if (name == "this") return &curPopUp_;
  const auto found = elements_.find(name);
  return found == elements_.end() ? nullptr : found->second;
}

void CtrlEU::gotoPopup(std::string_view word) {
  if (word == "privacy") return links_.showPrivacyPage();
  if (word != "game") return makePopup(word);

  runner_.spend(CommandRunner::kCostOfASave);
  // Filled in before the save, so that the default is stored as well; a value set by the script is
  // kept.
  if (!values_.has("int_callback")) values_.setVal("int_callback", 1.0);
  values_.save();
  links_.allFormsClosed();
  closePopups();
}

double CtrlEU::scaleConsentButton(const ScriptValue& scale) {
  btnMainConsent_.set("scaleX", scale);
  return btnMainConsent_.scaleX;
}

void CtrlEU::makePopup(std::string_view name) {
  const auto popup = popups_.find(name);
  // Returns before anything is cleared, so the popup shown now stays up.
  if (popup == popups_.end()) return stage().log().info(kTag, "there is no popup '" + std::string(name) + "'");
  runner_.spendOn(popup->second);
  raise();
  cover_.visible = true;
  clearPopup();
  shown_ = name;

  // An `onStart` list may go elsewhere; the rest of this popup is then not made.
  const long current = popupsCleared_;
  for (const ScriptEntry& entry : parseObj(popup->second)) {
    runner_.spend(kCostOfAnElement);
    KelEf* made = makeElement(curPopUp_, std::string(entry.name), context_);
    if (!made) {
      stage().log().info(kTag, "skipped an element of an unknown kind");
      continue;
    }
    // Entered before its properties are set, so that its own `onStart` commands can find it by
    // name.
    elements_[made->name()] = made;
    for (const ScriptEntry& property : quotedEntries(entry.body)) {
      runner_.spend(1);
      attempt([&] { made->set(property.name, std::string(property.body)); });
      // Once the popup has been cleared, `made` is gone and the children belong to another popup.
      // A count tells this even when a popup goes to itself, which its name would not.
      if (popupsCleared_ != current) return;
    }
  }
}

void CtrlEU::clearPopup() {
  ++popupsCleared_;
  // The map holds plain pointers to the children, so it is emptied before they are removed.
  elements_.clear();
  curPopUp_.removeChildren();
}

void CtrlEU::closePopups() {
  clearPopup();
  cover_.visible = false;
}

// When a popup is shown, by what its elements can do; later, only whether any command is left.
void CtrlEU::checkWayOut() {
  if (!popupsUp()) return;
  const auto leadsOn = [](const auto& entry) { return entry.second->hasCommands(); };
  bool open = std::ranges::any_of(elements_, leadsOn);
  // The counts differ until this popup has been examined, so the fuller check happens once for it.
  // With no commands left it is skipped, as the popup is closed anyway.
  if (open && popupChecked_ != popupsCleared_) {
    const auto canBeReached = [this](const KelEf& element) { return canBePressed(*this, element); };
    open = leadsToTheGame({elements_, canBeReached}, popups_, namesTheGame_);
    popupChecked_ = popupsCleared_;
  }
  if (open) return;
  // The name comes from the script and may be long, so the log gets at most 80 characters.
  stage().log().info(kTag, "the popup '" + shown_.substr(0, 80) + "' has no way out");
  closePopups();
  // Called after the popup is closed, and optional.
  if (links_.noWayOut) links_.noWayOut();
}

void CtrlEU::runEveryTickLists() {
  // Collected first, because a list may go to another popup and so change `elements_` during the
  // loop.
  std::vector<Ref<KelEf>> listening;
  for (const auto& [name, element] : elements_) {
    if (!element->onEf().empty()) listening.emplace_back(element);
  }
  for (const Ref<KelEf>& element : listening) {
    // The reference is empty if an earlier list removed the element. A fault in one list does not
    // keep the others from running.
    if (element) attempt([&] { context_.parseCmdList(element->onEf()); });
  }
}

}  // namespace saporia
