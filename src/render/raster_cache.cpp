#include "render/raster_cache.h"

#include <utility>

namespace saporia {
namespace {

std::size_t bytesOf(const Raster& raster) {
  constexpr std::size_t kBookkeeping = 1024;  // ours, cairo's and pixman's
  return raster.pixels().size_bytes() + kBookkeeping;
}

}  // namespace

const CachedRaster* RasterCache::find(Fingerprint fingerprint) {
  if (!index_.contains(fingerprint.value()) && isHeld(fingerprint)) {
    worker_.withdraw(fingerprint);
    collectOrders();
  }
  const auto place = index_.find(fingerprint.value());
  if (place == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, place->second);
  entries_.front().lastFrame = frame_;
  return &entries_.front().cached;
}

const CachedRaster& RasterCache::add(Fingerprint fingerprint, Raster raster) {
  bytes_ += bytesOf(raster);
  ++rastersMade_;
  grown_ = true;
  entries_.push_front({{fingerprint, std::make_shared<const Raster>(std::move(raster))}, frame_});
  index_[fingerprint.value()] = entries_.begin();
  return entries_.front().cached;
}

RasterCache::Hold RasterCache::order(Fingerprint fingerprint, RasterWorker::Maker make) {
  if (!index_.contains(fingerprint.value()) && !isHeld(fingerprint)) worker_.order(fingerprint, std::move(make));
  return hold(fingerprint);
}

RasterCache::Hold RasterCache::hold(Fingerprint fingerprint) {
  Hold::weak_type& known = holds_[fingerprint.value()];
  Hold hold = known.expired() ? std::make_shared<char>() : known.lock();
  known = hold;
  return hold;
}

bool RasterCache::isHeld(Fingerprint fingerprint) const {
  const auto hold = holds_.find(fingerprint.value());
  return hold != holds_.end() && !hold->second.expired();
}

bool RasterCache::awaitOrders(RasterWorker::Clock::time_point deadline) {
  const bool finished = worker_.finishBy(deadline);
  collectOrders();
  return finished;
}

void RasterCache::collectOrders() {
  for (auto& [fingerprint, raster] : worker_.collect()) {
    if (!index_.contains(fingerprint.value())) add(fingerprint, std::move(raster));
  }
}

void RasterCache::endFrame() {
  if (std::exchange(grown_, false) && bytes_ > byteLimit_) trim();
  ++frame_;
}

void RasterCache::trim() {
  std::erase_if(holds_, [](const auto& hold) { return hold.second.expired(); });
  std::size_t allowed = byteLimit_;
  for (const auto& [fingerprint, hold] : holds_) {
    if (const auto place = index_.find(fingerprint); place != index_.end())
      allowed += bytesOf(*place->second->cached.raster);
  }
  for (auto entry = entries_.end(); bytes_ > allowed && (--entry)->lastFrame != frame_;) {
    if (isHeld(entry->cached.fingerprint)) continue;
    bytes_ -= bytesOf(*entry->cached.raster);
    index_.erase(entry->cached.fingerprint.value());
    entry = entries_.erase(entry);
  }
}

}  // namespace saporia
