#include "sample_server/sample_site.h"

#include "content/asset_directory.h"

namespace saporia {

std::string sampleFile(const std::string& name) { return readAsset(SAPORIA_SAMPLE_SITE "/" + name); }

void addPrivacyRoutes(SampleServer& server) {
  // The files are read for each request, so that an edit shows at the game's next start.
  server.route("/consent.php", [](const SampleServer::Request& request) {
    const bool asksForScript = request.target.starts_with("/consent.php?&application_id=");
    return SampleServer::Answer{asksForScript ? sampleFile("consent.txt") : "noted"};
  });
  server.route("/privacy.mobile.html", [](const SampleServer::Request&) {
    return SampleServer::Answer{sampleFile("privacy.html"), "text/html; charset=utf-8"};
  });
}

}  // namespace saporia
