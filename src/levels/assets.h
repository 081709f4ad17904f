// The game's content, read from the asset directory and shared by everything that builds a scene.
#pragma once

#include <set>

#include "art/pantry.h"
#include "clips/clip_library.h"

namespace saporia {

inline constexpr int kRecipeCount = 21;

// One folder of assets/recipes/.
struct Recipe {
  int number = 0;
  std::string folder;
  std::string package;  // its levels are known as "<package>.level<n>"
  int levelCount = 0;
  std::string background;   // the shell's background clip; empty if its levels bring their own
  std::string hintOverlay;  // the overlay that its levels use unless they name another
  Value dish;               // the picture of the finished dish
  Value button;             // the picture on its button
  Value plate;              // what the dish waits on until a plate is chosen, if not the plain plate

  std::string levelFile(int level) const { return folder + "/level" + std::to_string(level) + ".yaml"; }
};

struct Assets {
  // Throws `ContentError`.
  explicit Assets(const std::string& assetDirectory);

  const Recipe& recipe(int number) const { return recipes.at(number - 1); }
  // The id in `name`; refuses one that has no sound file.
  const std::string& sound(const Value& name) const;

  std::string directory;
  std::set<std::string> sounds;
  Pantry pantry;
  ClipLibrary clips;
  std::vector<Recipe> recipes;
};

}  // namespace saporia
