// Makes rasters on a thread of its own, in the order asked for, so that a slow SVG file holds up no frame. All its
// functions are for the one thread that owns it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

#include "render/fingerprint.h"
#include "render/raster.h"

namespace saporia {

class RasterWorker {
 public:
  using Clock = std::chrono::steady_clock;
  using Maker = std::function<Raster()>;
  using Made = std::pair<Fingerprint, Raster>;

  // `make` must own all that it uses. An order that throws is dropped: whoever needs the raster then makes it
  // anew, and meets the fault where it can be reported.
  void order(Fingerprint fingerprint, Maker make);
  // Cancels an order; if work on it has begun, waits for that to end instead.
  void withdraw(Fingerprint fingerprint);
  // Hands over what is finished.
  std::vector<Made> collect();
  // Whether all orders were finished by `deadline`.
  bool finishBy(Clock::time_point deadline);

 private:
  struct Order {
    Fingerprint fingerprint;
    Maker make;
  };

  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Order> orders_;
  std::optional<Fingerprint> inHand_;
  std::vector<Made> made_;
  std::jthread thread_;  // started by the first order
};

}  // namespace saporia
