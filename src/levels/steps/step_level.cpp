/*
 * Builds a level from its file by reading every list of steps first and only then running them,
 * the setup before the steps proper.
 */
#include "levels/steps/step_level.h"

namespace saporia {

StepLevel::StepLevel(const LevelSetup& setup)
    : Level(setup), worktop_(*this, setup.file["hints"].text(setup.recipe.hintOverlay)) {
  const Value& file = setup.file.only({"kind", "style", "hints", "defaults", "scene", "setup", "steps", "answers"});
  const Value styles = Value::load(assets().directory + "/step-styles.yaml");
  const Value style = styles[file["style"].text()];
  if (!style) file["style"].fail("unknown style");
  file["defaults"].only({"item", "picks", "carry", "enter", "tap", "hold", "swipe", "rub", "stir"});

  StepReader reader(worktop_, {file["defaults"], style, styles["common"]}, file["scene"]);
  setup_ = reader.read(file["setup"]);
  steps_ = reader.read(file["steps"]);
  for (const auto& [callback, answer] : file["answers"].entries()) {
    offer(callback, [aside = reader.read(answer)] { aside([] {}); });
  }
  // Comes after all reading, as only then is the set of awaited callbacks complete.
  for (const std::string& callback : reader.callbacks()) {
    if (offers(callback)) file["answers"].fail("'" + callback + "' is also awaited by a step");
    offer(callback, [this, callback] { worktop_.receive(callback); });
  }
  // The steps start when this call returns, even if a setup step is still waiting, for its `next`
  // does nothing.
  setup_([] {});
  steps_([] {});
}

}  // namespace saporia
