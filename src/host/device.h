// A computer as the game's platform: it owns the parts that the window and the headless hosts share, and takes the
// rest from its host.
#pragma once

#include "host/advert_stand_ins.h"
#include "host/consent_stand_ins.h"
#include "host/curl_http.h"
#include "host/device_stand_ins.h"
#include "host/disk_files.h"
#include "host/rating_stand_in.h"
#include "host/rendered_pictures.h"
#include "platform/platform.h"
#include "render/text.h"

namespace saporia {

std::string gameVersion();

// The language of a locale name such as "pt_BR.UTF-8", as `SystemFacts` spells it; "en" for "C" and for none.
std::string languageOfLocale(const std::string& locale);

class Device {
 public:
  // `motion` is what the host can offer; the settings may turn it off. All references must outlive the device.
  Device(const Settings& settings, const std::string& dataDirectory, MotionSource motion, Log& log, Audio& audio,
         Observer& observer);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  Platform& platform() { return platform_; }
  RenderedPictures& pictures() { return pictures_; }
  CurlHttp& http() { return http_; }
  ApplicationStandIn& application() { return application_; }
  ConsentStandIn& consent() { return consent_; }
  IdentifierStandIn& identifier() { return identifier_; }
  LinksStandIn& links() { return links_; }
  AdvertNetworkStandIn& adverts() { return adverts_; }
  ReachabilityStandIn& reachability() { return reachability_; }
  RatingStandIn& rating() { return rating_; }
  PushStandIn& push() { return push_; }
  AppGroupStandIn& appGroup() { return appGroup_; }

 private:
  DiskFiles files_;
  ObjectStores stores_;
  RenderedPictures pictures_;
  PangoTextMeasurer textMeasurer_;
  CurlHttp http_;
  ApplicationStandIn application_;
  ConsentStandIn consent_;
  IdentifierStandIn identifier_;
  LinksStandIn links_;
  AdvertNetworkStandIn adverts_;
  ReachabilityStandIn reachability_;
  RatingStandIn rating_;
  PushStandIn push_;
  AppGroupStandIn appGroup_;
  ExtensionsStandIn extensions_;
  Platform platform_;
};

}  // namespace saporia
