// Everything that scenes are composed of: props, ingredients, named pictures and prefabs. It turns the description
// of a picture in a content file into a drawing (docs/content.md), and refuses one that names something unknown.
#pragma once

#include "content/prop_library.h"
#include "content/value.h"

namespace saporia {

// How an ingredient lies in a vessel.
enum class Texture { Bits, Liquid, Powder, Paste, Piece };

struct Ingredient {
  std::string name;
  Colour colour;
  Texture texture = Texture::Bits;
  Value forms;  // its entry: bed, bought, whole, face, slice, bit, piece, surface, container
};

class Pantry {
 public:
  explicit Pantry(const std::string& assetDirectory);

  const PropLibrary& props() const { return props_; }
  // A prop that the code itself names; throws if there is none.
  const Prop& prop(std::string_view name) const;

  const std::map<std::string, Ingredient, std::less<>>& ingredients() const { return ingredients_; }
  const Ingredient* findIngredient(std::string_view name) const;
  const Ingredient& ingredient(const Value& name) const;
  // The ingredient that a picture shows or holds: `oil`, `oil.container` or `{prop: jug, holds: [milk, ...]}`, the
  // first if it holds several; none for any other picture.
  const Ingredient* foodIn(const Value& picture) const;

  const std::map<std::string, Value, std::less<>>& pictures() const { return pictures_; }
  const std::map<std::string, Value, std::less<>>& prefabs() const { return prefabs_; }

  // The given layers of a picture. An absent picture draws nothing.
  Drawing draw(const Value& picture, Layers layers = kAllLayers) const;
  // A picture that the code itself names, such as "hand" or "tomato.bought".
  Drawing draw(const std::string& name, Layers layers = kAllLayers) const;
  // One of an ingredient's forms, or the nearest that it has; nothing if there is none.
  Drawing draw(const Ingredient& ingredient, std::string_view form, Layers layers = kAllLayers) const;

 private:
  Drawing drawNamed(const Value& name, Layers layers) const;
  Drawing drawPart(const Value& part, Layers layers) const;

  PropLibrary props_;
  std::map<std::string, Ingredient, std::less<>> ingredients_;
  std::map<std::string, Value, std::less<>> pictures_;
  std::map<std::string, Value, std::less<>> prefabs_;
};

}  // namespace saporia
