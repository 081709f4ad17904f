/*
 * Passes a link on to the device only if its scheme is allowed.
 */
#include "platform/links.h"

#include "platform/url.h"
#include "stage/stage.h"

namespace saporia {

bool isAllowedLink(std::string_view url) {
  return isWebAddress(url) || hasScheme(url, {"market", "amzn", "samsungapps", "itms", "itms-apps", "macappstore"});
}

bool Links::open(Stage& stage, const std::string& url) {
  if (!isAllowedLink(url)) {
    stage.log().info("Links", "refused " + percentEncoded(url.substr(0, 80)));
    return false;
  }
  // `launch` reports nothing back, so true means only that the link was handed over.
  launch(stage, url);
  return true;
}

}  // namespace saporia
