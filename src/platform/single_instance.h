// The one object of a kind that a game has. The object that owns the game holds it, rather than the kind itself, so a
// test can start the game again and get a new one. `init` makes it and `instance` reaches it; each refuses misuse with
// a `SingleInstanceError`, whose message says what to do instead.
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

namespace saporia {

// What a misuse is told: the object is asked for before its `init`, or made other than by it.
inline constexpr const char* kCallInitFirst = "Call init method first";
inline constexpr const char* kInstantiateWithInit = "Instantiate with init() first";

class SingleInstanceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class SingleInstance;

// What the constructor of `T` takes first. Only `SingleInstance<T>::init` makes a valid one; `T` calls `check`.
template <class T>
class InitKey {
 public:
  InitKey() = default;
  void check(const char* refusal = kInstantiateWithInit) const {
    if (!valid_) throw SingleInstanceError(refusal);
  }

 private:
  friend SingleInstance<T>;
  explicit InitKey(bool valid) : valid_(valid) {}
  bool valid_ = false;
};

template <class T>
class SingleInstance {
 public:
  // Makes the object, unless there is one already. If its constructor throws, there is none, and the next call tries
  // again.
  template <class... Args>
  T& init(Args&&... args) {
    if (!value_) value_.emplace(InitKey<T>(true), std::forward<Args>(args)...);
    return *value_;
  }
  T& instance() {
    if (!value_) throw SingleInstanceError(kCallInitFirst);
    return *value_;
  }
  // Forgets the object, so that the next `init` makes a new one.
  void reset() { value_.reset(); }

 private:
  std::optional<T> value_;
};

}  // namespace saporia
