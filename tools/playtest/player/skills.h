// What the automatic player knows how to do. A skill keeps no state: if its cue is showing it acts once and returns
// true, and else it does nothing and returns false. It never reads a level's table or calls into the game.
#pragma once

#include "playtest/player/hands.h"

namespace saporia {

struct Skill {
  std::string name;
  std::function<bool(const Senses&, Hands&)> act;
};

// In the order in which they are tried. `recipe` is the one to choose on the select page.
std::vector<Skill> allSkills(int recipe);

// --- Around the levels
bool dismissDialog(const Senses& senses, Hands& hands);
// Answers a consent popup as a grown-up who wants to play.
bool answerConsent(const Senses& senses, Hands& hands);
// Waits for the reward, if the advert offers one, and closes it.
bool watchAdvert(const Senses& senses, Hands& hands);
bool pressPlay(const Senses& senses, Hands& hands);
bool chooseRecipe(const Senses& senses, Hands& hands, int recipe);

// --- In the levels
bool shop(const Senses& senses, Hands& hands);
bool cut(const Senses& senses, Hands& hands);
bool decorate(const Senses& senses, Hands& hands);

// --- In any level that has no skill of its own for the cue
bool followHintCard(const Senses& senses, Hands& hands);
bool followHand(const Senses& senses, Hands& hands);
bool followArrow(const Senses& senses, Hands& hands);

}  // namespace saporia
