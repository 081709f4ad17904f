// Whether the device can reach a network.
#pragma once

#include "stage/signal.h"

namespace saporia {

class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual bool reachable() const = 0;
  // Calls `report` for as long as `owner` lasts: once with the starting state, and then at every change of network.
  virtual void watch(const Scope& owner, Action report) = 0;
};

}  // namespace saporia
