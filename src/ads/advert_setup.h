// What the adverts and the device services are given by the game. All of it lasts as long as the stage runs.
#pragma once

#include "art/scene.h"
#include "platform/platform.h"
#include "stage/stage.h"
#include "startup/boot_up.h"

namespace saporia {

struct AdvertSetup {
  Stage& stage;
  Platform& platform;
  BootUp& startUp;
  ShellServices& shell;
  SceneBuilder builder;
  Value scenes;  // assets/ui/adverts.yaml

  // Puts one of the scenes on top of the stage.
  Clip& putUp(const std::string& scene, const std::string& name) const {
    return builder.add(stage.root(), name, scenes[scene]);
  }
};

}  // namespace saporia
