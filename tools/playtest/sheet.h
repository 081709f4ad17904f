// `playtest sheet`: every prop, named picture and ingredient's container in numbered cells without their names, to
// see whether each can be named from its picture alone.
#pragma once

#include "art/pantry.h"

namespace saporia {

// Writes sheet-01.png and so on, and the names by number in names.txt.
void writeSheets(const Pantry& pantry, const std::string& directory);

}  // namespace saporia
