// All that the game needs of the device that it runs on. A host owns the parts, and they outlive the game.
#pragma once

#include "platform/advert_network.h"
#include "platform/app_group.h"
#include "platform/audio.h"
#include "platform/consent_services.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/native_extensions.h"
#include "platform/object_store.h"
#include "platform/observer.h"
#include "platform/pictures.h"
#include "platform/push_service.h"
#include "platform/rating_service.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "stage/text_field.h"

namespace saporia {

// What the device says about itself.
struct SystemFacts {
  std::string os;        // "AND", "IOS", "WIN", "MAC" or "LNX"
  std::string language;  // such as "en" or "pt"; only Chinese has a region, "zh-CN" or "zh-TW"
  std::string version;   // the game's, such as "1.0.0"
  MotionSource motion = MotionSource::None;
  int year = 0;
  double screenAspect = kStageBox.width / kStageBox.height;  // of what the stage is stretched over
};

struct Platform {
  Settings settings;
  SystemFacts system;
  Log& log;
  Audio& audio;
  Files& files;
  ObjectStores& stores;
  Pictures& pictures;
  TextMeasurer& textMeasurer;
  Observer& observer;
  Http& http;
  Links& links;

  // Null where the device has no such service.
  ApplicationServices* application = nullptr;
  ConsentService* consent = nullptr;
  IdentifierService* identifier = nullptr;
  AdvertNetwork* adverts = nullptr;
  Reachability* reachability = nullptr;
  RatingService* rating = nullptr;
  PushService* push = nullptr;
  AppGroupService* appGroup = nullptr;
  NativeExtensions* extensions = nullptr;
};

}  // namespace saporia
