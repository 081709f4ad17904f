// Rasters by fingerprint, bounded in bytes; those that are held come on top of the bound. The least recently used go
// first, and never one that the frame just drawn has used, so a scene larger than the bound is slow to change but is
// not made anew on every frame. A cache that packs compresses, in the background, a large raster that has not been
// used for a while or was ordered ahead and not used yet, and unpacks it when it is wanted again: most of what is
// held waits in a hidden node or a later frame of a clip. While more than the bound waits unshown, the least recently
// shown is packed at once, so that a screen that is left does not stay whole while the next is made.
#pragma once

#include <atomic>
#include <list>
#include <unordered_map>

#include "render/raster_worker.h"

namespace saporia {

struct CachedRaster {
  Fingerprint fingerprint;
  std::shared_ptr<const Raster> raster;
};

class RasterCache {
 public:
  // Keeps a raster in the cache for as long as a copy of it lives.
  using Hold = std::shared_ptr<const void>;

  explicit RasterCache(std::size_t byteLimit, bool packs = false) : byteLimit_(byteLimit), packs_(packs) {}

  // Calls `make` for the raster if it is not there.
  template <class Make>
  CachedRaster get(Fingerprint fingerprint, const Make& make) {
    const CachedRaster* known = find(fingerprint);
    return known ? *known : add(fingerprint, make());
  }
  // Holds a raster, and has it made in the background if it is not there. `make` must own all that it uses, and
  // `bytes` is about the size of what it makes: no more than half the bound is made at once.
  Hold order(Fingerprint fingerprint, RasterWorker::Maker make, std::size_t bytes = 0);
  // Has a raster that is not there made, or one that is packed unpacked, before all that was ordered, for
  // `finishUrgentOrders`.
  void orderUrgently(Fingerprint fingerprint, RasterWorker::Maker make, std::size_t bytes = 0);
  bool hasUrgentOrders() const { return !urgent_.empty(); }
  // Makes what was ordered urgently, on the worker's threads and this one, and tells whether there was any.
  bool finishUrgentOrders();
  // Whether it is there and not packed.
  bool isReady(Fingerprint fingerprint) const;
  Hold hold(Fingerprint fingerprint);
  // Whether all that was ordered was there by `deadline`.
  bool awaitOrders(RasterWorker::Clock::time_point deadline);
  // Drops what is over the bound.
  void endFrame();

  std::size_t bytes() const { return bytes_; }
  long rastersMade() const { return rastersMade_; }

 private:
  struct Entry {
    CachedRaster cached;  // its raster is empty while it is packed
    long lastFrame;
    std::shared_ptr<const PackedRaster> packed;
    bool packing = false;
  };

  static std::size_t sizeOf(const Entry& entry);

  const CachedRaster* find(Fingerprint fingerprint);
  const CachedRaster& add(Fingerprint fingerprint, Raster raster, bool shown = true);
  bool isHeld(Fingerprint fingerprint) const;
  void collectOrders();
  void trim();
  void packIdle();
  // Compresses it in the background, or lets its raster go if it is packed already.
  void pack(Entry& entry);
  // Gives a packed entry its raster again.
  void adoptUnpacked(Entry& entry, Raster raster);
  void adoptPacked(Fingerprint fingerprint, std::shared_ptr<const PackedRaster> packed);
  void dropRaster(Entry& entry);

  std::size_t byteLimit_;
  bool packs_;
  std::size_t bytes_ = 0;
  bool grown_ = false;                                                                        // in this frame
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);  // a hold, since then
  long frame_ = 0;
  long rastersMade_ = 0;
  std::list<Entry> entries_;  // the most recently used first
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
  std::unordered_map<std::uint64_t, Hold::weak_type> holds_;
  std::vector<Fingerprint> urgent_;
  RasterWorker worker_{byteLimit_ / 2};
};

}  // namespace saporia
