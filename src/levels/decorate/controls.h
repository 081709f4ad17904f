// The pieces from which both designs make their category bar and choice panel. Where they stand is in
// assets/prefabs/decorate.yaml, whose `grid` nodes mark the areas that the buttons fill.
#pragma once

#include "levels/decorate/category.h"
#include "levels/level.h"

namespace saporia {

// Adds the prefab's children to the level itself.
void addControls(Level& level, const std::string& prefab);

// Makes the node a button for as long as `owner` is not cleared.
void onPress(Node& button, const Scope& owner, Action pressed);

// Adds the buttons `<prefix>1` and on to the column of a bar, on two pages `pageDistance` apart.
std::vector<Node*> addCategoryButtons(Node& column, const std::string& prefix, const Categories& categories,
                                      double pageDistance);
// Rings the button of one category, or of none.
void markOpenCategory(const std::vector<Node*>& buttons, int category);
// The first of the buttons that lies on the stage, if any does.
Node* firstOnStage(const std::vector<Node*>& buttons);

// The cell of a choice in the two columns of a panel's `grid`.
Rect choiceCell(const Node& panel, int choice, int choiceCount);
// These are centred on the origin, and as large as the cell.
Drawing drawTile(const Rect& cell, const Drawing& picture);
Drawing drawLockCover(const Pantry& pantry, const Rect& cell);

}  // namespace saporia
