// The plain card with which a stand-in asks what a phone's own dialog would: a title, a text and a row of buttons
// over a dark cover that takes every other press. It is a child of the stage, above the game.
#pragma once

#include <string>
#include <vector>

#include "stage/scope.h"

namespace saporia {

struct StandInCard {
  struct Button {
    std::string name;  // of its node
    std::string label;
    Action chosen;
  };

  std::string name;  // of its node
  std::string title;
  std::string text;
  std::vector<Button> buttons;
};

// A click on a button takes the card away, and then runs the button's action unless `owner` has been cleared.
Node& showCard(const Scope& owner, const StandInCard& card);
// Gives the card the buttons "refuse" and "accept".
void askOnCard(const Scope& owner, StandInCard card, const std::function<void(bool accepted)>& answered);

}  // namespace saporia
