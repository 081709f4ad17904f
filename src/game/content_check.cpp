/*
 * Builds content with the code that the game itself uses and throws the results away; a mistake
 * shows as an exception that nothing here catches. Each function counts its items through its own
 * copy of the share, so calls with every index from 0 up to the count cover each item once,
 * provided that the items keep their order.
 */
#include "game/content_check.h"

#include "game/level_factory.h"

namespace saporia {
namespace {

// Accepts the classes of the library, and gives their clips no frame events.
class InertClasses : public ClipClasses {
 public:
  explicit InertClasses(const ClipLibrary& clips) : clips_(clips) {}

  int frameCount(const Value& className) const override { return clips_.frameCount(className); }
  void attach(Clip&, const Value&) override {}

 private:
  const ClipLibrary& clips_;
};

}  // namespace

void checkPantry(const Assets& assets, TextMeasurer& textMeasurer, Share share) {
  const Pantry& pantry = assets.pantry;
  for (const std::string& name : pantry.props().names()) {
    // takesNext() counts even when it declines, so it is asked once for each item. With index 1 of
    // 3 it takes items 1, 4 and 7, counted from 0.
    if (share.takesNext()) pantry.prop(name);
  }
  for (const auto& [name, picture] : pantry.pictures()) {
    if (share.takesNext()) pantry.draw(name);
  }
  for (const Recipe& recipe : assets.recipes) {
    if (share.takesNext()) pantry.draw(recipe.dish);
  }
  for (const auto& [name, ingredient] : pantry.ingredients()) {
    // One turn covers the ingredient in all its forms.
    if (!share.takesNext()) continue;
    for (const char* form : {"bought", "whole", "peeled", "face", "slice", "bit", "piece", "container"}) {
      pantry.draw(ingredient, form);
    }
  }

  Log log;
  Stage stage(log, textMeasurer);
  InertClasses classes(assets.clips);
  const SceneBuilder scene(pantry, &classes);
  for (const auto& [name, prefab] : pantry.prefabs()) {
    if (share.takesNext()) scene.addPrefab(stage.root(), name, name);
  }
}

void checkLevels(const Assets& assets, TextMeasurer& textMeasurer, HostServices& host, Share share) {
  Log log;
  for (const Recipe& recipe : assets.recipes) {
    for (int level = 1; level <= recipe.levelCount; ++level) {
      if (!share.takesNext()) continue;
      // A new stage each time, so that no level is loaded on top of another.
      Stage stage(log, textMeasurer);
      loadLevel(stage, host, assets, recipe.number, level);
    }
  }
}

}  // namespace saporia
