// Web requests that never block a frame. A request belongs to a scope, is looked at once a tick, and is closed when
// its scope is cleared.
#pragma once

#include <string>

#include "stage/scope.h"

namespace saporia {

struct HttpRequest {
  std::string url;                  // anything but an http or https address fails without being sent
  std::optional<std::string> form;  // makes it a POST with this form-encoded body
  std::size_t sizeLimit = 8 << 20;  // in bytes; a longer answer is a failure
};

// The body of an answer with a 2xx status; none for every kind of failure.
using HttpAnswer = std::optional<std::string>;

// One request on its way. Destroying it closes the request.
class Transfer {
 public:
  virtual ~Transfer() = default;

  // Does what can be done without waiting. True once the transfer has ended.
  virtual bool poll() = 0;
  virtual HttpAnswer takeAnswer() = 0;
};

class Http {
 public:
  virtual ~Http() = default;

  // Calls `done` on a later tick, never inside this call, unless `owner` has been cleared by then.
  void send(const Scope& owner, const HttpRequest& request, std::function<void(HttpAnswer)> done);

 private:
  virtual std::unique_ptr<Transfer> start(const HttpRequest& request) = 0;
  void await(const Scope& owner, std::shared_ptr<Transfer> transfer, std::function<void(HttpAnswer)> done);
  // One large answer a tick: decoding several pictures at once would hold up a frame.
  void deliver(const Scope& owner, HttpAnswer answer, const std::function<void(HttpAnswer)>& done);

  long largeAnswerTick_ = -1;
};

}  // namespace saporia
