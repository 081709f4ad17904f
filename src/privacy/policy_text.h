// The HTML of the privacy page: the cached copy at first, and then the server's. While it has none it asks again,
// a few times.
#pragma once

#include "platform/platform.h"

namespace saporia {

class PolicyText {
 public:
  // Reads the cache and sends the first request. `changed` is called when an answer has come.
  PolicyText(Stage& stage, Platform& platform, std::string address, Action changed);

  // None while there is no full text.
  const std::optional<std::string>& html() const { return html_; }

 private:
  void request();
  void receive(const std::string& answer);

  Platform& platform_;
  std::string address_;
  Action changed_;
  std::optional<std::string> html_;
  Scope requests_;
  Scope retries_;
  int retryCount_ = 0;
};

}  // namespace saporia
