// `select_mc`: a button for each recipe, and the marks of those completed in this run. It is the select page's menu,
// waits above the stage during a recipe, and is slid in by the last level to show the mark.
#pragma once

#include <bitset>

#include "levels/assets.h"
#include "shell/progress_store.h"
#include "shell/sound_service.h"

namespace saporia {

class SelectPanel {
 public:
  SelectPanel(Clip& panel, const Assets& assets, const ProgressStore& progress, SoundService& sound,
              const std::function<void(int recipe)>& picked);

  void open();
  void park();

  void markCompleted(int recipe) { happyv_.set(recipe - 1); }
  void clearMarks() { happyv_.reset(); }
  // Shows the marks.
  void repeatfun5();
  void clearGlows();

 private:
  Clip& button(int recipe) const { return panel_.clip("mode" + std::to_string(recipe)); }

  Clip& panel_;
  const ProgressStore& progress_;
  SoundService& sound_;
  std::bitset<kRecipeCount> happyv_;  // the completion marks
};

}  // namespace saporia
