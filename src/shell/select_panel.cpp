/*
 * Runs the panel of recipe buttons, which slides between an open place and one parked above it.
 * Presses go out through `picked`; completed recipes are marked in `happyv_`, from which
 * `repeatfun5` redraws the glows.
 */
#include "shell/select_panel.h"

#include "art/compose.h"
#include "shell/glow.h"

namespace saporia {
namespace {

constexpr Point kOpenPlace{637, 383};
constexpr Point kParkedPlace{637, -567};

}  // namespace

SelectPanel::SelectPanel(Clip& panel, const Assets& assets, const ProgressStore& progress, SoundService& sound,
                         const std::function<void(int recipe)>& picked)
    : panel_(panel), progress_(progress), sound_(sound) {
  for (const Recipe& recipe : assets.recipes) {
    Clip& mode = button(recipe.number);
    Node& dish = mode.child("dish");
    dish.setDrawing(fitted(assets.pantry.draw(recipe.button), dish.box.value().width, dish.box.value().height));
    mode.handCursor = true;
    mode.on(Pointer::Over, panel, "overFun", showHoverGlow);
    mode.on(Pointer::Out, panel, "outFun", removeGlows);
    // The number is copied into the handler, which outlives the loop.
    mode.on(Pointer::Press, panel, "modefun1", [picked, number = recipe.number](PointerEvent&) { picked(number); });
  }
}

void SelectPanel::open() {
  panel_.moveTo(kOpenPlace);
  repeatfun5();
}

void SelectPanel::park() {
  panel_.moveTo(kParkedPlace);
  panel_.child("hap").visible = false;
}

void SelectPanel::repeatfun5() {
  // With no recipe completed, or with all of them, "hap" stays hidden and no sound plays.
  const bool underWay = happyv_.any() && !happyv_.all();
  panel_.child("hap").visible = underWay;
  if (underWay) sound_.playSound("audi");
  for (int recipe = 1; recipe <= kRecipeCount; ++recipe) {
    // Recipes count from 1 and the marks from 0, so recipe 1 reads mark 0.
    if (happyv_[recipe - 1]) button(recipe).effects.halos = {kCompletionGlow};
    button(recipe).gotoAndStop(progress_.buttonFrame(recipe));
  }
}

// Leaves the marks alone, so the next `repeatfun5` lights the glows again for recipes still
// marked.
void SelectPanel::clearGlows() {
  for (int recipe = 1; recipe <= kRecipeCount; ++recipe) button(recipe).effects.halos.clear();
}

}  // namespace saporia
