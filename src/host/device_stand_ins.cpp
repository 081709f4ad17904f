/*
 * Imitates phone services with plain members, object stores and cards. Answers come through the
 * owner's `after(0)` or from a card's buttons, and changes go out as signals after the new state
 * is set, so a listener can read it at once. Opening a link also sends the stage to the
 * background, and either a timer or the window brings it back.
 */
#include "host/device_stand_ins.h"

#include "host/stand_in_card.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr double kAwayMilliseconds = 2000;  // time enough for a browser to take the focus

class ContextStandIn : public NativeContext {
 public:
  std::optional<std::string> call(const std::string& function, const std::string& /*argument*/) override {
    if (function == "isSupported") return "true";
    if (function == "implementation") return "stand-in";
    if (function == "version") return "1";
    return std::nullopt;
  }
};

}  // namespace

void LinksStandIn::launch(Stage& stage, const std::string& url) {
  // Asked before `browse`, which may take the focus away.
  const bool hadFocus = hasFocus();
  opened.push_back(url);
  browse(url);
  stage.root().after(0, [&stage] { stage.setActive(false); });
  stage.root().after(kAwayMilliseconds, [this, &stage, hadFocus] {
    // If the focus went since the launch, the window's own report of its return is to wake the
    // game, so the timer leaves it alone. With the default `hasFocus`, true both times, the timer
    // wakes it; so it does if the window had no focus to lose.
    const bool windowWillTell = hadFocus && !hasFocus();
    if (!windowWillTell) stage.setActive(true);
  });
}

void ReachabilityStandIn::change(bool reachable) {
  reachable_ = reachable;
  changed_.emit();
}

void ReachabilityStandIn::watch(const Scope& owner, Action report) {
  // The first report comes without any change, so a watcher learns the state it starts from.
  // `report` is copied here, as the connection below needs it again.
  owner.after(0, report);
  // A change is passed on through the owner's timer, not from within `change`.
  changed_.connect(owner, "watch", [&owner, report = std::move(report)](Event&) { owner.after(0, report); });
}

void AppGroupStandIn::setUp(const Scope& owner, const std::string&, const std::string& group, Action initialised) {
  // Set without waiting for the timer: it names the store that `value` and `setValue` open, so the
  // set-up has to come before them.
  group_ = group;
  ++setUps;
  owner.after(0, std::move(initialised));
}

bool AppGroupStandIn::setValue(const std::string& key, const std::string& value) {
  ObjectStore& store = stores_.open(group_);
  store.set(key, value);
  // The answer tells whether the value was written out, not just set.
  return store.flush();
}

std::unique_ptr<NativeContext> ExtensionsStandIn::createContext(const std::string&) {
  return std::make_unique<ContextStandIn>();
}

void PushStandIn::requestAuthorisation(const Scope& owner) {
  askOnCard(owner, {"pushPrompt", "Allow notifications?", "May this game send you notifications?"},
            [this](bool accepted) {
              // Set before the signal, so that a listener calling `authorisation` gets the new
              // answer.
              answer = accepted ? Authorisation::Authorised : Authorisation::Denied;
              authorisationChanged.emit();
            });
}

void PushStandIn::registerDevice(const Scope& owner) {
  owner.after(0, [this] {
    registration.emit({{}, Registration::State::Registering});
    // Judged when the timer fires, so consent granted shortly after the call still counts. If it
    // is required and not granted, registration fails; if it is not required, it succeeds either
    // way.
    registered = consented || !consentRequired;
    registration.emit({{}, registered ? Registration::State::Succeeded : Registration::State::Failed});
  });
}

}  // namespace saporia
