// Draws a display tree into a frame buffer, with the stage stretched to fill it exactly. It needs no display. The
// tree is flattened into cached rasters, and only those parts of the frame whose rasters changed are painted again.
// A prop whose file cannot be drawn throws `ContentError`.
#pragma once

#include <chrono>
#include <memory>
#include <span>

#include "render/pixel_box.h"
#include "stage/node.h"

namespace saporia {

class Renderer {
 public:
  struct Statistics {
    long mastersMade = 0;  // the costly rasters: of SVG files, texts and bitmaps
    std::size_t cachedBytes = 0;
  };

  explicit Renderer(int width = 1280, int height = 768);
  Renderer(Renderer&&) noexcept;
  Renderer& operator=(Renderer&&) noexcept;
  ~Renderer();

  int width() const;
  int height() const;

  // Brings the frame up to date, and tells whether any of it was painted.
  bool draw(const Node& root);
  // The parts that the last `draw` painted.
  const std::vector<PixelBox>& damage() const;
  // Makes the next `draw` paint everything.
  void invalidate();

  // Begins to rasterise, in the background, what `node` and its descendants show on any frame, be they hidden or off
  // the stage, and keeps that for as long as they exist. It stops looking soon after `budget` has passed and goes on
  // from there at the next call. True once it has seen all, when a call costs only a walk over the tree.
  bool warm(const Node& node, std::chrono::microseconds budget = std::chrono::hours(1));
  // What a host does after it has shown a tick: warms for a part of the time that is left until the next.
  void warmInSpareTime(const Node& root, std::chrono::steady_clock::time_point nextTick);
  // Sleeps until the background has nothing left to do, or until `deadline`. Tells whether it has finished.
  bool awaitWarming(std::chrono::steady_clock::time_point deadline);

  // The frame: opaque 0xAARRGGBB, row by row.
  std::span<const std::uint32_t> pixels() const;
  Bitmap snapshot() const;
  // Throws `std::runtime_error` if the file cannot be written.
  void writePng(const std::string& file) const;

  Statistics statistics() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace saporia
