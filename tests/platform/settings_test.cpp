/*
 * Builds settings from a YAML file and from KEY=VALUE assignments laid over the defaults, and
 * checks which source wins, what is refused and with which message. A further test covers how a
 * system locale becomes a language.
 */
#include <gmock/gmock.h>

#include "host/device.h"
#include "host/options.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Settings, AssignmentsHoldOverTheFileAndTheFileOverTheDefaults) {
  const ScratchDirectory scratch;
  const std::string file = scratch.write("settings.yaml", "accelerometer: off\nadverts: off\npromo_url:\nos: IOS\n");
  // `adverts` is off in the file but all here, and the assignment wins. Only the first equals sign
  // divides an assignment, so the address keeps its "?a=b".
  const Settings settings = HostOptions{file, {"adverts=all", "privacy_host=http://host/?a=b"}}.settings();

  EXPECT_FALSE(settings.accelerometer);
  EXPECT_EQ(settings.os, "IOS");
  EXPECT_EQ(settings.adverts, Settings::Adverts::All);
  EXPECT_EQ(settings.privacyHost, "http://host/?a=b");
  EXPECT_NO_THROW(HostOptions{scratch.write("empty.yaml", "# nothing yet\n")}.settings());
}

TEST(Settings, TheNetworkIsUpWhenAnAddressIsSetUnlessItIsSetItself) {
  const auto up = [](std::vector<std::string> assignments) {
    return HostOptions{"", std::move(assignments)}.settings().networkUp();
  };
  EXPECT_FALSE(up({}));
  EXPECT_TRUE(up({"promo_url=https://host"}));
  EXPECT_TRUE(up({"network=up"}));
  // The explicit value wins over the address, which alone would bring the network up.
  EXPECT_FALSE(up({"privacy_host=https://host", "network=down"}));
}

TEST(Settings, ABadOneGetsOneClearLine) {
  const ScratchDirectory scratch;
  // Faults in a file's content name the file, and the line where it is known: `network: maybe`
  // stands in the second line, hence "value.yaml:2".
  const std::pair<HostOptions, std::string> cases[] = {
      {{"", {"advert=off"}}, "unknown setting 'advert'"},
      {{"", {"adverts=some"}}, "one of off, rewarded, all, not 'some'"},
      {{"", {"adverts"}}, "KEY=VALUE"},
      {{"", {"promo_url=file:///etc/passwd"}}, "http://"},
      {{scratch.write("value.yaml", "os: LNX\nnetwork: maybe\n")}, "value.yaml:2"},
      {{scratch.write("list.yaml", "- os\n")}, "list.yaml:1"},
      {{scratch.write("broken.yaml", "os: [\n")}, "broken.yaml"},
      {{scratch.path() + "/missing.yaml"}, "missing.yaml"},
  };
  for (const auto& bad : cases) {
    // The options were built before this, so it is the call of `settings` that must throw.
    EXPECT_THAT([&bad] { bad.first.settings(); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(bad.second), Not(HasSubstr("\n")))));
  }
}

TEST(Settings, TheLocaleGivesTheLanguage) {
  // The region is dropped from pt_BR but kept for zh_TW, and nb becomes "no".
  const std::pair<std::string, std::string> cases[] = {{"pt_BR.UTF-8", "pt"},    {"de@euro", "de"},
                                                       {"C.UTF-8", "en"},        {"", "en"},
                                                       {"zh_TW.UTF-8", "zh-TW"}, {"nb_NO", "no"}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace saporia
