// The command-line options that every host takes.
#pragma once

#include <vector>

#include "platform/settings.h"

namespace saporia {

struct HostOptions {
  // Adds --settings, --set and --data-dir to a `CLI::App`. A template, to keep that large header out of this one.
  template <class App>
  void addTo(App& app) {
    app.add_option("--settings", settingsFile, "Read settings from this YAML file")->type_name("FILE");
    app.add_option("--set", assignments, "Change one setting")->type_name("KEY=VALUE")->allow_extra_args(false);
    app.add_option("--data-dir", dataDirectory, "Keep stores and caches here")->type_name("DIR");
  }

  // The defaults, changed by the file and then by each assignment. Throws `std::runtime_error` with one clear line.
  Settings settings() const;

  std::string settingsFile;  // empty for none
  std::vector<std::string> assignments;
  std::string dataDirectory;
};

}  // namespace saporia
