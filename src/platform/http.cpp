#include "platform/http.h"

#include "platform/url.h"

namespace saporia {
namespace {

void await(const Scope& owner, std::shared_ptr<Transfer> transfer, std::function<void(HttpAnswer)> done) {
  owner.after(0, [&owner, transfer = std::move(transfer), done = std::move(done)] {
    if (transfer->poll()) {
      done(transfer->takeAnswer());
    } else {
      await(owner, transfer, done);
    }
  });
}

}  // namespace

void Http::send(const Scope& owner, const HttpRequest& request, std::function<void(HttpAnswer)> done) {
  if (isWebAddress(request.url)) {
    await(owner, start(request), std::move(done));
  } else {
    owner.after(0, [done = std::move(done)] { done(std::nullopt); });
  }
}

}  // namespace saporia
