// How a beat is read from a level file (docs/content.md).
#include "art/beat.h"
#include "art/compose.h"

namespace saporia {
namespace {

using Verb = Beat::Verb;

constexpr Layers kLifted = kAllLayers & ~kShadowLayer;
// A new verb needs its key here and in the first list given to `only`. If it is missing here, the
// beat is read as None.
constexpr std::pair<const char*, Verb> kVerbs[] = {
    {"pour", Verb::Pour},   {"sprinkle", Verb::Sprinkle}, {"drop", Verb::Drop}, {"stack", Verb::Stack},
    {"crack", Verb::Crack}, {"spread", Verb::Spread},     {"mix", Verb::Mix},   {"fry", Verb::Fry},
    {"boil", Verb::Boil},   {"lift", Verb::Lift},         {"cut", Verb::Cut},   {"show", Verb::Show}};

const Ingredient* ingredientIn(const Pantry& pantry, const Value& what) {
  return what.isScalar() ? pantry.findIngredient(what.text()) : nullptr;
}

Portion pieceOf(Drawing picture, const Value& what) {
  Portion piece{what.isScalar()           ? what.text()
                : what["prop"].isScalar() ? what["prop"].text()
                                          : "",
                Texture::Piece, Colour{0xD9A05B}};
  piece.picture = std::make_shared<const Drawing>(std::move(picture));
  return piece;
}

// An ingredient in its own texture; any other picture as one piece.
Portion foodOf(const Pantry& pantry, const Value& what, int seed) {
  const Ingredient* ingredient = ingredientIn(pantry, what);
  return ingredient ? portionOf(pantry, *ingredient, seed) : pieceOf(pantry.draw(what, kLifted), what);
}

double usualVolume(const Portion& food) {
  if (food.dusting || food.texture == Texture::Piece) return 0;
  return food.texture == Texture::Paste ? 0.25 : 0.15;
}

}  // namespace

// The verb is found first, then the switch reads the verb's own value, and the shared keys come
// last so that they can replace what the switch chose. Without `from`, a beat starts where the
// previous one ended.
Beat::Beat(const Pantry& pantry, const Value& beat, int previousEnd, int seed)
    : from(beat["from"].integer(previousEnd)), to(beat["to"].integer()) {
  beat.only({"pour", "sprinkle", "drop", "stack", "crack", "spread", "mix", "fry", "boil", "lift", "cut", "show"},
            {"from", "to", "with", "into", "keep", "as", "at", "reach", "amount", "scale", "leaves", "heat", "lid",
             "becomes"});
  if (to < from) beat.fail("a beat cannot end before it begins");
  Value what;
  for (const auto& [key, candidate] : kVerbs) {
    if (!beat[key]) continue;
    // `what` also records that a verb was found, so a second one fails here. A beat with no verb
    // passes and stays None.
    if (what) beat.fail("a beat does one thing");
    verb = candidate;
    what = beat[key];
  }

  switch (verb) {
    case Verb::Pour:
    case Verb::Sprinkle:
      food = portionOf(pantry, pantry.ingredient(what), seed);
      food->dusting = verb == Verb::Sprinkle && food->texture != Texture::Bits;
      // Being under 0.7, this makes `paintPortions` treat sprinkled bits as strewn: they get no
      // bed and mingle with the bits already lying there.
      if (verb == Verb::Sprinkle) food->density = 0.22;
      tool = pantry.draw(pantry.ingredient(what), "container", kLifted & ~kLidLayer);
      break;
    case Verb::Crack:
      food = pieceOf(pantry.draw(beat["into"] ? beat["into"] : Value::parse("egg-raw", "the code"), kLifted), what);
      food->colour = pantry.ingredient(what).colour;
      // A piece adds no usual volume, so a cracked egg raises the level by just this 0.08 unless
      // `amount` says otherwise.
      food->volume = 0.08;
      break;
    case Verb::Drop:
    case Verb::Spread:
      food = foodOf(pantry, what, seed);
      break;
    case Verb::Stack:
    case Verb::Show:
      food = pieceOf(pantry.draw(what, kLifted), what);
      break;
    case Verb::Mix:
      // Without `into` there is no food, and the mix blends into nothing new. The verb's own value
      // names the tool, which the shared case below draws.
      if (beat["into"]) food = foodOf(pantry, beat["into"], seed);
      names = beat["keep"].texts();
      [[fallthrough]];
    case Verb::Cut:
      tool = pantry.draw(what, kLifted);
      break;
    case Verb::Fry:
    case Verb::Boil:
      brown = what.number();
      heat = verb == Verb::Fry ? Heat::Sizzle : Heat::Boil;
      break;
    case Verb::Lift:
      names = what.texts();
      leaves = beat["leaves"].number(0);
      break;
    case Verb::None:
      break;
  }

  if (beat["with"]) tool = pantry.draw(beat["with"], kLifted & ~kLidLayer);
  if (beat["at"]) at = beat["at"].point();
  if (beat["reach"]) reach = beat["reach"].number();
  // The names must keep the order of the enumerators in Heat. A heat given here replaces the one
  // that fry or boil has set.
  if (beat["heat"]) heat = beat["heat"].choice<Heat>({"off", "steam", "sizzle", "boil"});
  if (beat["lid"]) lid = beat["lid"].choice<int>({"off", "on"}) == 1;
  for (const auto& [name, result] : beat["becomes"].entries()) becomes.emplace_back(name, foodOf(pantry, result, seed));
  // What follows shapes only the food, so `as`, `amount` and `scale` do nothing for a beat without
  // any.
  if (!food) return;
  food->name = beat["as"].text(food->name);
  // A given amount replaces the usual volume and is not added to it. Sprinkled food takes up no
  // room by default.
  food->volume = beat["amount"].number(verb == Verb::Sprinkle ? 0 : food->volume + usualVolume(*food));
  if (beat["scale"] && food->picture) {
    const Point scale = pairOf(beat["scale"], 1);
    Drawing scaled;
    append(scaled, *food->picture, Matrix::placing({}, 0, scale.x, scale.y));
    // The picture is shared and constant, so scaling builds a new one and leaves other holders of
    // the old one untouched.
    food->picture = std::make_shared<const Drawing>(std::move(scaled));
  }
}

}  // namespace saporia
