#include "render/raster_cache.h"

#include <limits>
#include <utility>

namespace saporia {
namespace {

constexpr std::size_t kBookkeeping = 1024;  // ours, cairo's and pixman's
// Smaller rasters are cheap to keep as they are; a larger one takes about a millisecond to unpack.
constexpr std::size_t kWorthPacking = 256 * 1024;
constexpr long kIdleFrames = 90;
// A raster shown in as many frames as this before the last is not packed, however much waits.
constexpr long kShownLately = 2;
// What was ordered ahead waits as the least recently used until it is first shown.
constexpr long kNeverShown = std::numeric_limits<long>::min() / 2;

std::size_t bytesOf(const Raster& raster) { return raster.pixels().size_bytes() + kBookkeeping; }

}  // namespace

std::size_t RasterCache::sizeOf(const Entry& entry) {
  return (entry.cached.raster ? bytesOf(*entry.cached.raster) : 0) +
         (entry.packed ? entry.packed->pixels.size() + kBookkeeping : 0);
}

const CachedRaster* RasterCache::find(Fingerprint fingerprint) {
  if (!index_.contains(fingerprint.value()) && isHeld(fingerprint)) {
    worker_.withdraw(fingerprint);
    collectOrders();
  }
  const auto place = index_.find(fingerprint.value());
  if (place == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, place->second);
  Entry& entry = entries_.front();
  entry.lastFrame = frame_;
  if (!entry.cached.raster) adoptUnpacked(entry, Raster(*entry.packed));
  return &entry.cached;
}

const CachedRaster& RasterCache::add(Fingerprint fingerprint, Raster raster, bool shown) {
  bytes_ += bytesOf(raster);
  ++rastersMade_;
  grown_ = true;
  const auto place =
      entries_.insert(shown ? entries_.begin() : entries_.end(),
                      {{fingerprint, std::make_shared<const Raster>(std::move(raster))}, shown ? frame_ : kNeverShown});
  index_[fingerprint.value()] = place;
  return place->cached;
}

RasterCache::Hold RasterCache::order(Fingerprint fingerprint, RasterWorker::Maker make, std::size_t bytes) {
  if (!index_.contains(fingerprint.value()) && !isHeld(fingerprint)) worker_.order(fingerprint, std::move(make), bytes);
  return hold(fingerprint);
}

void RasterCache::orderUrgently(Fingerprint fingerprint, RasterWorker::Maker make, std::size_t bytes) {
  if (isReady(fingerprint) || std::ranges::count(urgent_, fingerprint) > 0) return;
  if (const auto place = index_.find(fingerprint.value()); place != index_.end()) {
    make = [packed = place->second->packed] { return Raster(*packed); };
  }
  urgent_.push_back(fingerprint);
  worker_.orderFirst(fingerprint, std::move(make), bytes);
}

bool RasterCache::finishUrgentOrders() {
  if (urgent_.empty()) return false;
  worker_.finishTogether(std::exchange(urgent_, {}));
  collectOrders();
  return true;
}

bool RasterCache::isReady(Fingerprint fingerprint) const {
  const auto place = index_.find(fingerprint.value());
  return place != index_.end() && place->second->cached.raster;
}

RasterCache::Hold RasterCache::hold(Fingerprint fingerprint) {
  Hold::weak_type& known = holds_[fingerprint.value()];
  // A hold that goes tells `endFrame` to trim.
  const auto release = [released = released_](const char* token) {
    delete token;
    *released = true;
  };
  Hold hold = known.expired() ? Hold(new char, release) : known.lock();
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
  worker_.finishChores();
  for (auto& [fingerprint, raster] : worker_.collect()) {
    const auto place = index_.find(fingerprint.value());
    if (place == index_.end()) {
      add(fingerprint, std::move(raster), false);
    } else if (Entry& entry = *place->second; !entry.cached.raster) {
      adoptUnpacked(entry, std::move(raster));
    }
  }
}

void RasterCache::endFrame() {
  worker_.finishChores();
  const bool released = released_->exchange(false);
  if ((std::exchange(grown_, false) || released) && bytes_ > byteLimit_) trim();
  if (packs_) packIdle();
  ++frame_;
}

void RasterCache::packIdle() {
  const auto packable = [](const Entry& entry) {
    const std::shared_ptr<const Raster>& raster = entry.cached.raster;
    // A raster that a frame or a stamp still shares would not be let go.
    return raster && raster.use_count() == 1 && !entry.packing && raster->pixels().size_bytes() >= kWorthPacking;
  };
  const auto unshown = [this](auto entry) {
    return entry != entries_.rend() && entry->lastFrame < frame_ - kShownLately;
  };
  // What waits unshown is packed once it has waited for long. What is held is packed at once while more of it waits
  // than the bound, so that the screen that was left is packed as the next is made; what is not held is trimmed.
  const auto waits = [&](const Entry& entry) { return packable(entry) && isHeld(entry.cached.fingerprint); };
  std::size_t waiting = 0;
  for (auto entry = entries_.rbegin(); unshown(entry); ++entry) {
    if (waits(*entry)) waiting += entry->cached.raster->pixels().size_bytes();
  }
  for (auto entry = entries_.rbegin(); unshown(entry); ++entry) {
    const bool idle = entry->lastFrame < frame_ - kIdleFrames;
    if (!idle && waiting <= byteLimit_) break;
    if (idle ? !packable(*entry) : !waits(*entry)) continue;
    if (!idle) waiting -= entry->cached.raster->pixels().size_bytes();
    pack(*entry);
  }
}

void RasterCache::pack(Entry& entry) {
  if (entry.packed) return dropRaster(entry);
  entry.packing = true;
  worker_.spare(
      [this, fingerprint = entry.cached.fingerprint, raster = entry.cached.raster]() -> std::function<void()> {
        try {
          auto packed = std::make_shared<const PackedRaster>(raster->packed());
          return [this, fingerprint, packed = std::move(packed)] { adoptPacked(fingerprint, packed); };
        } catch (const std::bad_alloc&) {
          return [] {};  // it stays whole
        }
      });
}

void RasterCache::adoptUnpacked(Entry& entry, Raster raster) {
  entry.cached.raster = std::make_shared<const Raster>(std::move(raster));
  bytes_ += bytesOf(*entry.cached.raster);
  grown_ = true;
}

void RasterCache::adoptPacked(Fingerprint fingerprint, std::shared_ptr<const PackedRaster> packed) {
  const auto place = index_.find(fingerprint.value());
  if (place == index_.end()) return;
  Entry& entry = *place->second;
  entry.packing = false;
  if (entry.packed) return;  // by an order of the same raster that was dropped and made again
  entry.packed = std::move(packed);
  bytes_ += entry.packed->pixels.size() + kBookkeeping;
  if (entry.lastFrame < frame_ - kShownLately && entry.cached.raster.use_count() == 1) dropRaster(entry);
}

void RasterCache::dropRaster(Entry& entry) {
  bytes_ -= bytesOf(*entry.cached.raster);
  entry.cached.raster.reset();
}

void RasterCache::trim() {
  std::erase_if(holds_, [](const auto& hold) { return hold.second.expired(); });
  std::size_t allowed = byteLimit_;
  for (const auto& [fingerprint, hold] : holds_) {
    if (const auto place = index_.find(fingerprint); place != index_.end()) allowed += sizeOf(*place->second);
  }
  for (auto entry = entries_.end(); bytes_ > allowed && (--entry)->lastFrame != frame_;) {
    if (isHeld(entry->cached.fingerprint)) continue;
    bytes_ -= sizeOf(*entry);
    index_.erase(entry->cached.fingerprint.value());
    entry = entries_.erase(entry);
  }
}

}  // namespace saporia
