// The base of every level: a clip that holds the scene of its file, offers callbacks to its clips, and ends once.
// A level is built before it is on the stage, so its constructor only builds, checks and sets timers; it uses the
// host from those on.
#pragma once

#include "art/scene.h"
#include "levels/assets.h"
#include "levels/host_services.h"
#include "stage/stage.h"

namespace saporia {

struct LevelSetup {
  Stage& stage;
  HostServices& host;
  const Assets& assets;
  const Recipe& recipe;
  Value file;
};

class Level : public ClipHolder, private ClipClasses {
 public:
  // Builds the file's `scene`.
  explicit Level(const LevelSetup& setup);

  HostServices& host() const { return host_; }
  const Assets& assets() const { return assets_; }
  const Recipe& recipe() const { return recipe_; }
  // Builds further clips, with their frame events.
  const SceneBuilder& scene() const { return scene_; }
  // The descendant that a content file names; refuses an unknown one.
  Clip& clipNamed(const Value& path) const;

  // Asks the host to go on after the delay. Only the first call counts.
  void finishAfter(double milliseconds);

  // Refuses a scene whose clips make a callback that the level does not offer.
  void checkCallbacks() const;

  bool offers(const std::string& callback) const override { return callbacks_.contains(callback); }
  void call(const std::string& callback) override { callbacks_.at(callback)(); }
  void setField(const std::string& field, int value) override;

  using Clip::frameCount;

 protected:
  void offer(const std::string& callback, Action action) { callbacks_[callback] = std::move(action); }

 private:
  int frameCount(const Value& className) const override { return assets_.clips.frameCount(className); }
  void attach(Clip& clip, const Value& className) override;

  HostServices& host_;
  const Assets& assets_;
  const Recipe& recipe_;
  SceneBuilder scene_;
  std::map<std::string, Action> callbacks_;
  std::map<std::string, Value> classesHeld_;
  bool finishing_ = false;
};

}  // namespace saporia
