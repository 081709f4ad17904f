/*
 * Passes reads and writes of shared texts on to the device's service, if it has one.
 */
#include "platform/app_group.h"

#include "platform/platform.h"

namespace saporia {

AppGroup::AppGroup(InitKey<AppGroup> key, Stage& stage, Platform& platform) : platform_(platform), scope_(stage) {
  // Throws before anything is set up unless `init` made the key.
  key.check();
  if (!platform_.appGroup) return;
  // The answer comes on a later tick, so `enabled_` is still false when the constructor returns.
  platform_.appGroup->setUp(scope_, platform_.settings.appGroupCode, GROUP_IDENTIFIER,
                            [this] { enabled_ = platform_.system.os == "IOS" || platform_.system.os == "MAC"; });
}

std::optional<std::string> AppGroup::getKeyValue(const std::string& key) const {
  if (!platform_.appGroup) return std::nullopt;
  return platform_.appGroup->value(key);
}

bool AppGroup::setKeyValue(const std::string& key, const std::string& value) {
  return platform_.appGroup && platform_.appGroup->setValue(key, value);
}

}  // namespace saporia
