// Makes rasters on threads of its own, in the order asked for, so that a slow SVG file holds up no frame, and does
// other chores there in between. A frame that cannot wait has its rasters put first, and made by those threads and its
// own at once, as far as a bound on the bytes of the rasters in the making allows. All its functions are for the one
// thread that owns it.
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
  // Runs on a worker's thread, and returns what the owner's thread is to do with the result.
  using Chore = std::function<std::function<void()>()>;

  // Several rasters are made at once only while their bytes, together, stay within `bytesInMaking`.
  explicit RasterWorker(std::size_t bytesInMaking = SIZE_MAX) : bytesInMaking_(bytesInMaking) {}

  // `make` must own all that it uses, and `bytes` is about the size of its raster. An order that throws is dropped:
  // whoever needs the raster then makes it anew, and meets the fault where it can be reported.
  void order(Fingerprint fingerprint, Maker make, std::size_t bytes = 0);
  // The same, before all other orders; one that is waiting already is moved there.
  void orderFirst(Fingerprint fingerprint, Maker make, std::size_t bytes = 0);
  // Cancels an order; if work on it has begun, waits for that to end instead.
  void withdraw(Fingerprint fingerprint);
  // `chore` must own all that it uses, and not throw. Orders and chores take turns, and `finishBy` does not wait for
  // a chore.
  void spare(Chore chore);
  // Hands over what is finished.
  std::vector<Made> collect();
  // Does what the finished chores left for this thread.
  void finishChores();
  // Whether all orders were finished by `deadline`.
  bool finishBy(Clock::time_point deadline);
  // Makes orders on this thread too, from the first, until none of these is waiting or being made. The bound on the
  // bytes in the making holds only for the worker's threads.
  void finishTogether(const std::vector<Fingerprint>& wanted);

 private:
  struct Order {
    Fingerprint fingerprint;
    Maker make;
    std::size_t bytes;
  };

  void start();
  void work(const std::stop_token& stop);
  // Whether the first order may be begun now.
  bool firstFits() const;
  // Makes the first order, with the lock held before and after.
  void makeFirst(std::unique_lock<std::mutex>& lock);

  const std::size_t bytesInMaking_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Order> orders_;
  std::vector<Fingerprint> inHand_;
  std::size_t bytesInHand_ = 0;
  bool choreIsDue_ = false;
  std::vector<Made> made_;
  std::deque<Chore> chores_;
  std::vector<std::function<void()>> choresDone_;
  std::vector<std::jthread> threads_;  // started by the first order
};

}  // namespace saporia
