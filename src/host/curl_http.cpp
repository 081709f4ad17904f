/*
 * Runs HTTP transfers on one multi handle without a thread: they advance only while somebody calls
 * `poll` or `wait`. Polling one transfer moves all of them and files the result of each that has
 * ended, so a transfer may be finished by another's poll. It counts as ended once it has a result,
 * and its answer is to be taken after that. Each transfer shares ownership of the handle and may
 * therefore outlive the `CurlHttp` that started it.
 */
#include "host/curl_http.h"

#include <curl/curl.h>

#include <map>
#include <stdexcept>

namespace saporia {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
// Used twice: as the limit for connecting and as the longest stretch without data.
constexpr long kLongestSilenceSeconds = 30;

}  // namespace

// Drives all transfers, and keeps the result of each that has ended.
class CurlHttp::Multi {
 public:
  Multi() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) handle_ = curl_multi_init();
    if (!handle_) throw std::runtime_error("libcurl cannot start");
  }
  Multi(const Multi&) = delete;
  Multi& operator=(const Multi&) = delete;
  ~Multi() {
    // The handle goes first, as it needs the library's global state.
    curl_multi_cleanup(handle_);
    curl_global_cleanup();
  }

  void add(CURL* transfer) {
    // curl sends no message about a transfer it did not accept. Without a result filed here,
    // `poll` would never report its end.
    if (curl_multi_add_handle(handle_, transfer) != CURLM_OK) results_[transfer] = CURLE_FAILED_INIT;
  }
  void remove(CURL* transfer) {
    curl_multi_remove_handle(handle_, transfer);
    // A later transfer may get a handle at the same address, and would seem to have ended already
    // if the old result stayed.
    results_.erase(transfer);
  }
  // None means that the transfer has not ended.
  std::optional<CURLcode> resultOf(CURL* transfer) const {
    const auto result = results_.find(transfer);
    return result == results_.end() ? std::nullopt : std::optional(result->second);
  }

  // Whether any transfer is still running.
  bool perform() {
    int running = 0;
    int queued = 0;
    curl_multi_perform(handle_, &running);
    // curl hands out each message once, whoever is polling, so the result is kept until its own
    // transfer asks.
    while (const CURLMsg* message = curl_multi_info_read(handle_, &queued)) {
      if (message->msg == CURLMSG_DONE) results_[message->easy_handle] = message->data.result;
    }
    return running > 0;
  }
  void awaitActivity(std::chrono::milliseconds longest) {
    curl_multi_poll(handle_, nullptr, 0, static_cast<int>(longest.count()), nullptr);
  }

 private:
  CURLM* handle_ = nullptr;
  std::map<CURL*, CURLcode> results_;
};

class CurlHttp::CurlTransfer : public Transfer {
 public:
  CurlTransfer(std::shared_ptr<Multi> multi, const HttpRequest& request)
      : multi_(std::move(multi)), sizeLimit_(request.sizeLimit) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kLongestSilenceSeconds);
    // With the next option: less than 1 byte a second for 30 seconds ends the transfer. The total
    // time has no limit, so a large download may take long as long as data comes.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Keeps curl from using signals for its time limits, as they would concern the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // closing must not wait for a name look-up
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    // curl keeps this address, so the transfer must stay where it was built.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Makes the request a POST. curl copies the text, so `request` is not needed after the
    // constructor.
    if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    multi_->add(easy);
  }
  // This body runs before `easy_` is destroyed, so the handle leaves the multi handle before it is
  // freed.
  ~CurlTransfer() override { multi_->remove(easy_.get()); }

  bool poll() override {
    multi_->perform();
    return multi_->resultOf(easy_.get()).has_value();
  }

  HttpAnswer takeAnswer() override {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any status from 200 to 299 passes: 204 / 100 is 2, but 304 / 100 is 3. A transfer without a
    // result differs from `CURLE_OK` too and gives none.
    if (multi_->resultOf(easy_.get()) != CURLE_OK || status / 100 != 2) return std::nullopt;
    // Moves the body out, so it can be taken once.
    return std::move(body_);
  }

 private:
  // Taking less than was offered makes the transfer fail.
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // The body never exceeds the limit, so the difference cannot wrap round, as a sum might. With
    // a limit of 100 and 90 bytes held, 10 more fit and 11 end the transfer.
    if (count > transfer.sizeLimit_ - transfer.body_.size()) return 0;
    transfer.body_.append(bytes, count);
    return count;
  }

  std::shared_ptr<Multi> multi_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
  std::size_t sizeLimit_;
  std::string body_;
};

CurlHttp::CurlHttp() : multi_(std::make_shared<Multi>()) {}

std::unique_ptr<Transfer> CurlHttp::start(const HttpRequest& request) {
  return std::make_unique<CurlTransfer>(multi_, request);
}

void CurlHttp::wait(std::chrono::milliseconds longest) {
  using Clock = std::chrono::steady_clock;
  // Fixed before the loop, so that waking up early does not lengthen the wait.
  const Clock::time_point end = Clock::now() + longest;
  while (multi_->perform()) {
    // Rounded up: 0.4 ms left becomes 1 ms. Rounded down it would be 0, and the wait would end too
    // soon.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return;
    multi_->awaitActivity(left);
  }
}

}  // namespace saporia
