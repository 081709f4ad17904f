// A list of listeners to one kind of event. Listeners belong to a scope and run by falling priority, then in the
// order in which they were added. They may add and remove listeners while they run: one that is removed is not
// called any more, and one that is added waits for the next event.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scope.h"

namespace saporia {

// The base of every event, and the event of a signal that has nothing to tell.
struct Event {
  bool stopped = false;  // set by a listener to keep the event from all later ones
};

template <class E = Event>
class Signal {
 public:
  using Handler = std::function<void(E&)>;

  // Does nothing if `owner` already listens under this name.
  void connect(const Scope& owner, std::string_view name, Handler handler, int priority = 0) {
    std::erase_if(listeners_, [](const auto& listener) { return listener->owner.expired(); });
    if (find(owner, name)) return;
    const auto place = std::find_if(listeners_.begin(), listeners_.end(),
                                    [priority](const auto& listener) { return listener->priority < priority; });
    listeners_.insert(
        place, std::make_shared<Listener>(Listener{owner.lifetime(), std::string(name), std::move(handler), priority}));
  }

  void disconnect(const Scope& owner, std::string_view name) {
    if (Listener* listener = find(owner, name)) listener->owner.reset();
  }

  bool connected() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const auto& listener) { return !listener->owner.expired(); });
  }

  void emit(E& event) const {
    for (const auto& listener : std::vector(listeners_)) {
      if (event.stopped) return;
      if (!listener->owner.expired()) listener->handler(event);
    }
  }
  void emit(E&& event = {}) const { emit(event); }

 private:
  struct Listener {
    Lifetime owner;
    std::string name;
    Handler handler;
    int priority;
  };

  Listener* find(const Scope& owner, std::string_view name) const {
    const auto token = owner.lifetime().lock();
    for (const auto& listener : listeners_) {
      if (listener->name == name && listener->owner.lock() == token) return listener.get();
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace saporia
