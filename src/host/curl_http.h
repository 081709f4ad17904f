// HTTP on libcurl's multi interface. Certificates are checked, and redirects may lead only to http and https.
#pragma once

#include <chrono>

#include "platform/http.h"

namespace saporia {

class CurlHttp : public Http {
 public:
  CurlHttp();

  // Lets the transfers run, for a host whose clock is not the real one. Returns early when none is left.
  void wait(std::chrono::milliseconds longest);

 private:
  class Multi;
  class CurlTransfer;

  std::unique_ptr<Transfer> start(const HttpRequest& request) override;

  std::shared_ptr<Multi> multi_;  // shared with the transfers
};

}  // namespace saporia
