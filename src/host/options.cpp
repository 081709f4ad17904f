/*
 * Layers settings: defaults first, then the YAML file, then the assignments in their given order,
 * so that the command line has the last word.
 */
#include "host/options.h"

#include "content/value.h"

namespace saporia {
namespace {

void readInto(Settings& settings, const std::string& file) {
  const Value entries = Value::load(file, Value::Blanks::Absent);
  for (const auto& [name, value] : entries.entries()) {
    try {
      settings.set(name, value.text(""));
    } catch (const SettingError& refusal) {
      value.fail(refusal.what());
    }
  }
}

}  // namespace

Settings HostOptions::settings() const {
  Settings settings;
  if (!settingsFile.empty()) readInto(settings, settingsFile);
  for (const std::string& assignment : assignments) {
    // Only the first sign splits: "a=b=c" sets "a" to "b=c", and "a=" sets it to an empty text.
    const std::size_t sign = assignment.find('=');
    if (sign == std::string::npos) throw SettingError("--set needs KEY=VALUE, not '" + assignment + "'");
    settings.set(assignment.substr(0, sign), assignment.substr(sign + 1));
  }
  return settings;
}

}  // namespace saporia
