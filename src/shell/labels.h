// The words on buttons, screens and dialogs, by the names that scenes know them under. Those of screens and levels
// follow the language chooser; those of the dialogs keep the language that the run started in.
#pragma once

#include "content/value.h"
#include "localization/localization.h"

namespace saporia {

struct Labels {
  // Fits the label into the field at once or, for most words of screens and levels, after a delay. Refuses an
  // unknown name.
  void write(TextField& field, const Value& name) const;

  Localization& loc;
  Localization& shared;
};

}  // namespace saporia
