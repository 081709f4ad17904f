#include "privacy/policy_text.h"

#include "localization/unicode.h"
#include "platform/prefixed_text.h"
#include "privacy/page_html.h"
#include "stage/scheduler.h"

namespace saporia {
namespace {

constexpr const char* kCacheFile = "privacyPolicyHalvery/privacypolicy.ptx";
constexpr std::size_t kShortestFullText = 3000;  // in characters; anything shorter is taken for an error page
constexpr std::size_t kSizeLimit = 1 << 20;
constexpr double kRetryMilliseconds = 240 * 1000.0 / kTicksPerSecond;
constexpr int kMostRetries = 5;

// The characters that it lacks to count as a full text.
std::size_t shortfallOf(std::string_view text) {
  return kShortestFullText - std::min(kShortestFullText, charactersOf(text).size());
}

}  // namespace

PolicyText::PolicyText(Stage& stage, Platform& platform, std::string address, Action changed)
    : platform_(platform),
      address_(std::move(address)),
      changed_(std::move(changed)),
      html_(readPrefixedText(platform.files, kCacheFile)),
      requests_(stage),
      retries_(stage) {
  if (html_ && shortfallOf(*html_) > 0) html_.reset();
  request();
  if (html_) return;
  retries_.every(kRetryMilliseconds, [this] {
    if (++retryCount_ == kMostRetries) retries_.clear();
    request();
  });
}

void PolicyText::request() {
  platform_.http.send(requests_, {.url = address_, .sizeLimit = kSizeLimit}, [this](const HttpAnswer& answer) {
    if (answer) receive(*answer);
  });
}

void PolicyText::receive(const std::string& answer) {
  retries_.clear();
  html_.reset();
  if (shortfallOf(answer) == 0) {
    html_ = cleanedPage(answer);
    html_->append(shortfallOf(*html_), ' ');  // so that the next start still takes it for a full text
    // An outdated policy is worse than none.
    if (!writePrefixedText(platform_.files, kCacheFile, *html_)) platform_.files.remove(kCacheFile);
  }
  changed_();
}

}  // namespace saporia
