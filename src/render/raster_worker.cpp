/*
 * Runs queued makers and chores on a few threads that share one mutex and one condition variable.
 * An order moves from `orders_` to `inHand_` while its raster is made without the lock, and the
 * raster then waits in `made_` for `collect`. A chore's result waits likewise in `choresDone_`
 * until `finishChores` runs it on the owner's thread. Every change that a waiter may depend on is
 * followed by `notify_all`, since workers and owner wait on the same variable for different
 * things.
 */
#include "render/raster_worker.h"

#include <algorithm>
#include <utility>

namespace saporia {
namespace {

// Besides the owner's: a few, for what one frame needs at once, and at least one, so that the owner never waits.
std::size_t threadCount() {
  constexpr unsigned kMost = 3;
  // With 8 hardware threads this gives 3; where the number is unknown and reported as 0, it gives
  // 1.
  return std::clamp(std::thread::hardware_concurrency(), 2U, kMost + 1) - 1;
}

std::optional<Raster> attempt(const RasterWorker::Maker& make) {
  try {
    return make();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void RasterWorker::start() {
  while (threads_.size() < threadCount()) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void RasterWorker::order(Fingerprint fingerprint, Maker make, std::size_t bytes) {
  start();
  const std::lock_guard lock(mutex_);
  orders_.push_back({fingerprint, std::move(make), bytes});
  changed_.notify_all();
}

void RasterWorker::orderFirst(Fingerprint fingerprint, Maker make, std::size_t bytes) {
  start();
  const std::lock_guard lock(mutex_);
  // Its raster is on the way already, so the new maker is dropped.
  if (std::ranges::count(inHand_, fingerprint) > 0) return;
  std::erase_if(orders_, [&](const Order& order) { return order.fingerprint == fingerprint; });
  orders_.push_front({fingerprint, std::move(make), bytes});
  changed_.notify_all();
}

void RasterWorker::spare(Chore chore) {
  start();
  const std::lock_guard lock(mutex_);
  chores_.push_back(std::move(chore));
  changed_.notify_all();
}

void RasterWorker::finishChores() {
  std::vector<std::function<void()>> done;
  {
    const std::lock_guard lock(mutex_);
    done = std::exchange(choresDone_, {});
  }
  // The lock is released by now, so these functions may call the worker again without deadlock.
  for (const auto& then : done) then();
}

void RasterWorker::withdraw(Fingerprint fingerprint) {
  std::unique_lock lock(mutex_);
  std::erase_if(orders_, [&](const Order& order) { return order.fingerprint == fingerprint; });
  // A raster that was in hand is in `made_` after this, unless its maker threw, so the caller has
  // to collect it.
  changed_.wait(lock, [&] { return std::ranges::count(inHand_, fingerprint) == 0; });
}

std::vector<RasterWorker::Made> RasterWorker::collect() {
  const std::lock_guard lock(mutex_);
  return std::exchange(made_, {});
}

bool RasterWorker::finishBy(Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  const auto idle = [this] { return orders_.empty() && inHand_.empty(); };
  // A deadline that has passed, such as the clock's zero, makes this a mere look without sleep.
  return idle() || (Clock::now() < deadline && changed_.wait_until(lock, deadline, idle));
}

void RasterWorker::finishTogether(const std::vector<Fingerprint>& wanted) {
  const auto isWanted = [&wanted](Fingerprint fingerprint) { return std::ranges::count(wanted, fingerprint) > 0; };
  std::unique_lock lock(mutex_);
  // This thread makes one at a time whatever the bound, as it would have to without the others.
  while (std::ranges::any_of(orders_, isWanted, &Order::fingerprint)) makeFirst(lock);
  changed_.wait(lock, [&] { return std::ranges::none_of(inHand_, isWanted); });
}

bool RasterWorker::firstFits() const {
  // With nothing in hand even an order above the bound may begin, or it would wait for ever. Only
  // the front is looked at, so a large order holds back smaller ones behind it.
  return !orders_.empty() && (inHand_.empty() || bytesInHand_ + orders_.front().bytes <= bytesInMaking_);
}

void RasterWorker::makeFirst(std::unique_lock<std::mutex>& lock) {
  const Order order = std::move(orders_.front());
  orders_.pop_front();
  inHand_.push_back(order.fingerprint);
  bytesInHand_ += order.bytes;
  lock.unlock();
  std::optional<Raster> raster = attempt(order.make);
  lock.lock();
  if (raster) made_.emplace_back(order.fingerprint, std::move(*raster));
  choreIsDue_ = true;
  inHand_.erase(std::ranges::find(inHand_, order.fingerprint));
  bytesInHand_ -= order.bytes;
  changed_.notify_all();
}

void RasterWorker::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return firstFits() || !chores_.empty(); }) && !stop.stop_requested()) {
    // A chore runs when no order can begin, or once after a raster was made, so neither queue
    // starves the other.
    if (!chores_.empty() && (!firstFits() || std::exchange(choreIsDue_, false))) {
      std::function<void()> then;
      {
        const Chore chore = std::move(chores_.front());
        chores_.pop_front();
        lock.unlock();
        then = chore();
      }  // so that what the chore held is let go before its owner hears of it
      lock.lock();
      choresDone_.push_back(std::move(then));
      continue;
    }
    makeFirst(lock);
  }
}

}  // namespace saporia
