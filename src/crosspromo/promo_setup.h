// What every part of the cross-promotion client is given. All of it lasts as long as the stage runs.
#pragma once

#include "art/scene.h"
#include "localization/localization.h"
#include "platform/platform.h"
#include "shell/cross_promotion.h"
#include "stage/stage.h"
#include "startup/advert_consent.h"

namespace saporia {

struct PromoSetup {
  Stage& stage;
  Platform& platform;
  const AdvertConsent& rights;
  CrossPromotion& DISPACHER;  // its six signals are the client's events
  Localization& loc;          // with the client's own tables
  const Pantry& pantry;
  Value scenes;  // assets/ui/crosspromo.yaml

  Clip& build(Node& parent, const std::string& scene, const std::string& name) const {
    return SceneBuilder(pantry).add(parent, name, scenes[scene]);
  }
  // Sends `clicked` and opens a store page. False, with neither done, for a link that is not allowed.
  bool followLink(const std::string& url, Signal<>& clicked) const {
    if (isAllowedLink(url)) clicked.emit();
    return platform.links.open(stage, url);
  }
  void log(std::string_view message) const { stage.log().info("KelVora", message); }
};

}  // namespace saporia
