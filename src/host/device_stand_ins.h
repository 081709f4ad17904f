// What a computer has in place of a phone's links, reachability, app group, native extensions and push notifications.
// Tests may set the public members.
#pragma once

#include "platform/app_group.h"
#include "platform/links.h"
#include "platform/native_extensions.h"
#include "platform/object_store.h"
#include "platform/push_service.h"
#include "platform/reachability.h"

namespace saporia {

// Sends the game to the background for a moment, as a phone does when it opens a page.
class LinksStandIn : public Links {
 public:
  // A host with a window sets both.
  std::function<void(const std::string& url)> browse = [](const std::string&) {};
  std::function<bool()> hasFocus = [] { return true; };

  std::vector<std::string> opened;

 private:
  void launch(Stage& stage, const std::string& url) override;
};

class ReachabilityStandIn : public Reachability {
 public:
  explicit ReachabilityStandIn(bool reachable) : reachable_(reachable) {}

  // Reported as a change even if the state stays the same, like a move from one network to another.
  void change(bool reachable);

  bool reachable() const override { return reachable_; }
  void watch(const Scope& owner, Action report) override;

 private:
  bool reachable_;
  Signal<> changed_;
};

// The group is an object store of its name.
class AppGroupStandIn : public AppGroupService {
 public:
  explicit AppGroupStandIn(ObjectStores& stores) : stores_(stores) {}

  int setUps = 0;

  void setUp(const Scope& owner, const std::string& code, const std::string& group, Action initialised) override;
  std::optional<std::string> value(const std::string& key) const override { return stores_.open(group_).text(key); }
  bool setValue(const std::string& key, const std::string& value) override;

 private:
  ObjectStores& stores_;
  std::string group_;
};

// Every extension is there, and knows its own name and version but no device identifier.
class ExtensionsStandIn : public NativeExtensions {
 public:
  std::unique_ptr<NativeContext> createContext(const std::string& id) override;
};

// The question is the card "pushPrompt", with the buttons "refuse" and "accept". Tests emit `notification`.
class PushStandIn : public PushService {
 public:
  Authorisation answer = Authorisation::NotDetermined;
  std::optional<bool> showWhileActive;  // none before the set-up
  bool consentRequired = false;
  bool consented = false;
  bool registered = false;

  void setUp(bool showing, bool needsConsent) override { showWhileActive = showing, consentRequired = needsConsent; }
  void grantPrivacyConsent() override { consented = true; }
  Authorisation authorisation() const override { return answer; }
  void requestAuthorisation(const Scope& owner) override;
  void registerDevice(const Scope& owner) override;
};

}  // namespace saporia
