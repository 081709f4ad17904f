/*
 * Builds a level's scene and ties its clips to the callbacks that the level offers. Each class
 * attached to a clip is recorded with its place in the file, and the check of callbacks walks that
 * record, so it belongs after the scene is built and the callbacks are offered.
 */
#include "levels/level.h"

#include <utility>

namespace saporia {

Level::Level(const LevelSetup& setup)
    : ClipHolder(setup.stage, "bgClip"),
      host_(setup.host),
      assets_(setup.assets),
      recipe_(setup.recipe),
      scene_(setup.assets.pantry, this,
             [this](TextField& field, const Value& name) { host_.writeLabel(field, name); }) {
  // In the body, because attaching writes to `classesHeld_`, which is constructed after `scene_`.
  scene_.addAll(*this, setup.file["scene"]);
}

Clip& Level::clipNamed(const Value& path) const {
  if (auto* clip = dynamic_cast<Clip*>(find(path.text()))) return *clip;
  path.fail("the scene has no '" + path.text() + "'");
}

void Level::finishAfter(double milliseconds) {
  if (!std::exchange(finishing_, true)) after(milliseconds, [this] { host_.removefun(); });
}

void Level::checkCallbacks() const {
  for (const auto& [name, place] : classesHeld_) {
    for (const std::string& callback : assets_.clips.callbacks(place)) {
      if (!offers(callback)) place.fail("this level does not answer the callback '" + callback + "'");
    }
  }
}

void Level::setField(const std::string& field, int) {
  throw std::out_of_range("the level has no field '" + field + "'");
}

void Level::attach(Clip& clip, const Value& className) {
  // A class used twice keeps its first place, which a refusal then points to.
  classesHeld_.emplace(className.text(), className);
  assets_.clips.attach(clip, className, host_);
}

}  // namespace saporia
