// Rasters by fingerprint, bounded in bytes. The least recently used go first, and never one that the frame just drawn
// has used, so a scene larger than the bound is slow to change but is not made anew on every frame.
#pragma once

#include <list>
#include <unordered_map>

#include "render/fingerprint.h"
#include "render/raster.h"

namespace saporia {

struct CachedRaster {
  Fingerprint fingerprint;
  std::shared_ptr<const Raster> raster;
};

class RasterCache {
 public:
  explicit RasterCache(std::size_t byteLimit) : byteLimit_(byteLimit) {}

  // Calls `make` for the raster if it is not there.
  template <class Make>
  CachedRaster get(Fingerprint fingerprint, const Make& make) {
    const CachedRaster* known = find(fingerprint);
    return known ? *known : add(fingerprint, make());
  }
  // Drops what is over the bound.
  void endFrame();

  std::size_t bytes() const { return bytes_; }
  long rastersMade() const { return rastersMade_; }

 private:
  struct Entry {
    CachedRaster cached;
    long lastFrame;
  };

  const CachedRaster* find(Fingerprint fingerprint);
  const CachedRaster& add(Fingerprint fingerprint, Raster raster);

  std::size_t byteLimit_;
  std::size_t bytes_ = 0;
  long frame_ = 0;
  long rastersMade_ = 0;
  std::list<Entry> entries_;  // the most recently used first
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
};

}  // namespace saporia
