/*
 * Keeps a number for each pair of recipe and category, 1 for unlocked and 0 for locked, and writes
 * each unlock out at once.
 */
#include "shell/progress_store.h"

#include "levels/assets.h"

namespace saporia {
namespace {

constexpr int kCategoryCount = 10;

// Recipe 3 and category 7 give "recipe3item7".
std::string unlockKey(int recipe, int category) {
  return "recipe" + std::to_string(recipe) + "item" + std::to_string(category);
}

}  // namespace

// Only the category keys are reset; the keys that `buttonFrame` reads keep their values.
ProgressStore::ProgressStore(ObjectStores& stores) : sharedObj_(stores.open("saporia")) {
  for (int recipe = 1; recipe <= kRecipeCount; ++recipe) {
    for (int category = 1; category <= kCategoryCount; ++category) sharedObj_.set(unlockKey(recipe, category), 0);
  }
  sharedObj_.flush();
}

bool ProgressStore::unlocked(int recipe, int category) const {
  return sharedObj_.integer(unlockKey(recipe, category)) == 1;
}

void ProgressStore::unlock(int recipe, int category) {
  sharedObj_.set(unlockKey(recipe, category), 1);
  sharedObj_.flush();
}

int ProgressStore::buttonFrame(int recipe) const {
  // A recipe with no stored frame shows frame 1.
  return sharedObj_.integer("recipe" + std::to_string(recipe) + "loc1").value_or(1);
}

}  // namespace saporia
