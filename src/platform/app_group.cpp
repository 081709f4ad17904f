#include "platform/app_group.h"

#include <utility>

#include "platform/platform.h"

namespace saporia {

void AppGroup::init() {
  if (std::exchange(started_, true) || !platform_.appGroup) return;
  platform_.appGroup->setUp(scope_, platform_.settings.appGroupCode, GROUP_IDENTIFIER,
                            [this] { enabled_ = platform_.system.os == "IOS" || platform_.system.os == "MAC"; });
}

std::optional<std::string> AppGroup::getKeyValue(const std::string& key) const {
  return platform_.appGroup->value(key);
}

bool AppGroup::setKeyValue(const std::string& key, const std::string& value) {
  return platform_.appGroup->setValue(key, value);
}

}  // namespace saporia
