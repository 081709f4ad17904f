// The texts that the game shares with the makers' other games on the same device. Only Apple's systems have such a
// store; elsewhere the group stays disabled, and its users keep files of their own.
#pragma once

#include <string>

#include "platform/single_instance.h"
#include "stage/scope.h"

namespace saporia {

struct Platform;

class AppGroupService {
 public:
  virtual ~AppGroupService() = default;

  // Calls `initialised` on a later tick.
  virtual void setUp(const Scope& owner, const std::string& code, const std::string& group, Action initialised) = 0;
  virtual std::optional<std::string> value(const std::string& key) const = 0;
  virtual bool setValue(const std::string& key, const std::string& value) = 0;
};

class AppGroup {
 public:
  static constexpr const char* GROUP_IDENTIFIER = "group.halvery";

  // Sets the group up. Made only by `init` of its `SingleInstance`, which the start-up calls before all else.
  AppGroup(InitKey<AppGroup> key, Stage& stage, Platform& platform);

  // False until the service is ready, and for good on other systems than Apple's.
  bool isEnabled() const { return enabled_; }

  // Straight to the service, enabled or not: ask `isEnabled` first. Without a service, none and false.
  std::optional<std::string> getKeyValue(const std::string& key) const;
  bool setKeyValue(const std::string& key, const std::string& value);

 private:
  Platform& platform_;
  Scope scope_;
  bool enabled_ = false;
};

}  // namespace saporia
