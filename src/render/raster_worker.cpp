#include "render/raster_worker.h"

#include <utility>

namespace saporia {
namespace {

std::optional<Raster> attempt(const RasterWorker::Maker& make) {
  try {
    return make();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void RasterWorker::start() {
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void RasterWorker::order(Fingerprint fingerprint, Maker make) {
  start();
  const std::lock_guard lock(mutex_);
  orders_.push_back({fingerprint, std::move(make)});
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
  for (const auto& then : done) then();
}

void RasterWorker::withdraw(Fingerprint fingerprint) {
  std::unique_lock lock(mutex_);
  std::erase_if(orders_, [&](const Order& order) { return order.fingerprint == fingerprint; });
  changed_.wait(lock, [&] { return inHand_ != fingerprint; });
}

std::vector<RasterWorker::Made> RasterWorker::collect() {
  const std::lock_guard lock(mutex_);
  return std::exchange(made_, {});
}

bool RasterWorker::finishBy(Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  const auto idle = [this] { return orders_.empty() && !inHand_; };
  return idle() || (Clock::now() < deadline && changed_.wait_until(lock, deadline, idle));
}

void RasterWorker::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !orders_.empty() || !chores_.empty(); }) && !stop.stop_requested()) {
    if (!chores_.empty() && (orders_.empty() || std::exchange(choreIsDue_, false))) {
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
    const Order order = std::move(orders_.front());
    orders_.pop_front();
    inHand_ = order.fingerprint;
    lock.unlock();
    std::optional<Raster> raster = attempt(order.make);
    lock.lock();
    if (raster) made_.emplace_back(order.fingerprint, std::move(*raster));
    choreIsDue_ = true;
    inHand_.reset();
    changed_.notify_all();
  }
}

}  // namespace saporia
