/*
 * Starts a transfer, polls it once a tick until it ends, and then hands its answer over.
 */
#include "platform/http.h"

#include <utility>

#include "platform/url.h"
#include "stage/stage.h"

namespace saporia {

void Http::await(const Scope& owner, std::shared_ptr<Transfer> transfer, std::function<void(HttpAnswer)> done) {
  owner.after(0, [this, &owner, transfer = std::move(transfer), done = std::move(done)] {
    if (transfer->poll()) {
      deliver(owner, transfer->takeAnswer(), done);
    } else {
      await(owner, transfer, done);
    }
  });
}

void Http::deliver(const Scope& owner, HttpAnswer answer, const std::function<void(HttpAnswer)>& done) {
  constexpr std::size_t kLarge = 8 * 1024;
  const long now = owner.stage().ticks();
  // A small answer never takes the tick's turn. The first large one finds an older tick stored and
  // passes; a second on that tick finds its own number and waits.
  if (answer && answer->size() > kLarge && std::exchange(largeAnswerTick_, now) == now) {
    return owner.after(0, [this, &owner, answer = std::move(answer), done] { deliver(owner, answer, done); });
  }
  done(std::move(answer));
}

void Http::send(const Scope& owner, const HttpRequest& request, std::function<void(HttpAnswer)> done) {
  if (isWebAddress(request.url)) {
    await(owner, start(request), std::move(done));
  } else {
    // Failure also goes through `after`, because `done` must not run inside `send`.
    owner.after(0, [done = std::move(done)] { done(std::nullopt); });
  }
}

}  // namespace saporia
