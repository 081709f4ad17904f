#include "render/raster_cache.h"

namespace saporia {
namespace {

std::size_t bytesOf(const Raster& raster) {
  constexpr std::size_t kBookkeeping = 1024;  // ours, cairo's and pixman's
  return raster.pixels().size_bytes() + kBookkeeping;
}

}  // namespace

const CachedRaster* RasterCache::find(Fingerprint fingerprint) {
  const auto place = index_.find(fingerprint.value());
  if (place == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, place->second);
  entries_.front().lastFrame = frame_;
  return &entries_.front().cached;
}

const CachedRaster& RasterCache::add(Fingerprint fingerprint, Raster raster) {
  bytes_ += bytesOf(raster);
  ++rastersMade_;
  entries_.push_front({{fingerprint, std::make_shared<const Raster>(std::move(raster))}, frame_});
  index_[fingerprint.value()] = entries_.begin();
  return entries_.front().cached;
}

void RasterCache::endFrame() {
  while (bytes_ > byteLimit_ && entries_.back().lastFrame != frame_) {
    bytes_ -= bytesOf(*entries_.back().cached.raster);
    index_.erase(entries_.back().cached.fingerprint.value());
    entries_.pop_back();
  }
  ++frame_;
}

}  // namespace saporia
