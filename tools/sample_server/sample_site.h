// What the sample server serves: one set of routes for each of the game's online services.
#pragma once

#include "sample_server/sample_server.h"

namespace saporia {

// A file of the folder site/.
std::string sampleFile(const std::string& name);

// The consent script and the privacy page, for the setting `privacy_host`.
void addPrivacyRoutes(SampleServer& server);

// The cross-promotion service, with the invented games of site/games.json, for the setting `promo_url`.
void addPromotionRoutes(SampleServer& server);

}  // namespace saporia
