/*
 * Lists the skills by precedence, with the general hints last, so that a level's own skill gets to
 * its cue before them. A lambda binds the recipe, which gives chooseRecipe the signature the
 * others have.
 */
#include "playtest/player/skills.h"

namespace saporia {

std::vector<Skill> allSkills(int recipe) {
  return {
      {"dismiss a dialog", dismissDialog},
      {"answer the consent popup", answerConsent},
      {"watch an advert", watchAdvert},
      {"press play", pressPlay},
      {"choose the recipe",
       [recipe](const Senses& senses, Hands& hands) { return chooseRecipe(senses, hands, recipe); }},
      {"shop", shop},
      {"cut", cut},
      {"decorate", decorate},
      {"follow the hint card", followHintCard},
      {"follow the hand", followHand},
      {"follow the arrow", followArrow},
  };
}

}  // namespace saporia
