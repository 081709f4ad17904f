// Finds out whether the popup shown now can lead to the game: through the command lists of what a person can press
// in it, and from there through any chain of popups. A branch that depends on a value counts as taken, and so does
// every way that a list made while the script runs might take, so a script that works is never cut short.
#pragma once

#include <map>

#include "privacy/element.h"

namespace saporia {

// The bodies of a script's popups, by name.
using PopupTable = std::map<std::string, std::string, std::less<>>;

struct ShownPopup {
  const std::map<std::string, KelEf*, std::less<>>& elements;  // by name
  std::function<bool(const KelEf&)> canBePressed;
};

// `namesTheGame` tells whether the script has a `goto=game` anywhere.
bool leadsToTheGame(const ShownPopup& shown, const PopupTable& popups, bool namesTheGame);

// Whether a command that goes to the game stands anywhere in the text.
bool namesTheGame(std::string_view script);

}  // namespace saporia
