/*
 * Loads the sound ids, pantry, clips and recipes once, at construction. The sound ids must be
 * complete before the clip library, which is given them.
 */
#include "levels/assets.h"

#include "content/asset_directory.h"

namespace saporia {
namespace {

std::set<std::string> soundsIn(const std::string& folder) {
  std::set<std::string> ids;
  for (const std::string& file : listAssets(folder, ".ogg")) ids.insert(stemOf(file));
  return ids;
}

}  // namespace

Assets::Assets(const std::string& assetDirectory)
    : directory(assetDirectory), sounds(soundsIn(directory + "/sounds")), pantry(directory), clips(directory, sounds) {
  for (const std::string& file : listAssets(directory + "/recipes", ".yaml")) {
    // Level files lie in the same folders and end in ".yaml" too, so only the stem tells a
    // recipe's own file apart.
    if (stemOf(file) != "recipe") continue;
    const Value entry = Value::load(file).only({"package", "levels", "background", "hints", "dish", "button", "plate"});
    // The number is the place in the listing, counted from 1, so a folder that sorts in between
    // shifts those after it.
    recipes.push_back({static_cast<int>(recipes.size()) + 1, file.substr(0, file.rfind('/')), entry["package"].text(),
                       entry["levels"].integer(), entry["background"].text(""), entry["hints"].text(), entry["dish"],
                       entry["button"] ? entry["button"] : entry["dish"], entry["plate"]});
  }
  // With exactly `kRecipeCount` entries, the numbers 1 to 21 all find a recipe.
  if (recipes.size() != kRecipeCount) throw ContentError(directory + "/recipes: a recipe.yaml is missing or extra");
}

const std::string& Assets::sound(const Value& name) const {
  if (!sounds.contains(name.text())) name.fail("unknown sound '" + name.text() + "'");
  return name.text();
}

}  // namespace saporia
