/*
 * Puts together the platform that the game runs on, with the settings deciding which optional
 * services it has. A service that is off is still constructed here, but the platform holds a null
 * pointer for it. The system facts, such as language and year, are worked out once at construction
 * and do not follow later changes.
 */
#include "host/device.h"

#include "host/environment.h"

namespace saporia {
namespace {

std::string userLocale() {
  // The first name with a non-empty value wins: with `LC_ALL` empty, `LC_MESSAGES` unset and
  // `LANG` "de_DE.UTF-8", the result is "de_DE.UTF-8".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string locale = environmentVariable(name); !locale.empty()) return locale;
  }
  return "";
}

int currentYear() {
  using namespace std::chrono;
  // The year in UTC, not in the local time zone.
  return static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
}

SystemFacts factsOf(const Settings& settings, MotionSource motion) {
  // A language from the settings is used as it is spelt there; only a locale from the environment
  // is converted.
  return {settings.os, settings.language.empty() ? languageOfLocale(userLocale()) : settings.language, gameVersion(),
          settings.accelerometer ? motion : MotionSource::None, currentYear()};
}

}  // namespace

std::string gameVersion() { return SAPORIA_VERSION; }

std::string languageOfLocale(const std::string& locale) {
  // "pt_BR.UTF-8" is cut at the underscore to "pt". Without any of the three signs the search
  // gives `npos`, and the whole name stays.
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  if (language.empty() || language == "C" || language == "POSIX") return "en";
  // Chinese is the one language that keeps a region, looked up in the full locale: "zh_HK.UTF-8"
  // gives "zh-TW", while "zh_SG" and plain "zh" give "zh-CN".
  if (language == "zh") return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") ? "zh-TW" : "zh-CN";
  // Both written forms of Norwegian share one code: "nb_NO" gives "no".
  return language == "nb" || language == "nn" ? "no" : language;
}

// Members are built in the order the class declares them, whatever the order here. The stores must
// come before the parts that keep answers in them, and `platform_` last, as it refers to the
// others. Interstitials exist only with `Adverts::All`; `Off` withholds the consent service
// together with the adverts.
Device::Device(const Settings& settings, const std::string& dataDirectory, MotionSource motion, Log& log, Audio& audio,
               Observer& observer)
    : files_(dataDirectory, log),
      stores_(files_, log),
      application_(stores_),
      consent_(application_),
      identifier_(application_, settings.advertisingId, settings.os == "IOS"),
      adverts_(settings.adverts == Settings::Adverts::All),
      reachability_(settings.networkUp()),
      rating_(stores_, links_, settings.storeUrl),
      appGroup_(stores_),
      platform_{.settings = settings,
                .system = factsOf(settings, motion),
                .log = log,
                .audio = audio,
                .files = files_,
                .stores = stores_,
                .pictures = pictures_,
                .textMeasurer = textMeasurer_,
                .observer = observer,
                .http = http_,
                .links = links_,
                .application = &application_,
                .consent = settings.adverts == Settings::Adverts::Off ? nullptr : &consent_,
                .identifier = settings.advertisingId.empty() ? nullptr : &identifier_,
                .adverts = settings.adverts == Settings::Adverts::Off ? nullptr : &adverts_,
                .reachability = &reachability_,
                .rating = settings.rating ? &rating_ : nullptr,
                .push = settings.push ? &push_ : nullptr,
                .appGroup = &appGroup_,
                .extensions = &extensions_} {}

}  // namespace saporia
