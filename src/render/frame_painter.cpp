/*
 * Picks a number of bands from the damage's area and the hardware's threads. A little damage goes
 * straight through the frame's own canvas; otherwise each band draws through canvases of its own
 * over the same pixels, and the frame is marked as touched once all are done.
 */
#include "render/frame_painter.h"

#include <algorithm>
#include <thread>

namespace saporia {
namespace {

constexpr int kMostBands = 4;

void paintRows(Raster& frame, std::span<const Stamp> stamps, std::span<const PixelBox> damage, Colour backdrop, int top,
               int bottom) {
  for (const PixelBox& box : damage) {
    const PixelBox part = box.intersected({box.x, top, box.width, bottom - top});
    if (!part.empty()) paintStamps(frame.canvas(part).get(), stamps, part, backdrop);
  }
}

}  // namespace

void paintDamage(Raster& frame, std::span<const Stamp> stamps, std::span<const PixelBox> damage, Colour backdrop) {
  long area = 0;
  int top = frame.box().y + frame.box().height, bottom = frame.box().y;
  for (const PixelBox& box : damage) {
    area += box.area();
    top = std::min(top, box.y);
    bottom = std::max(bottom, box.y + box.height);
  }
  // An unknown thread count comes as 0, which the clamp raises to 1.
  const int bands =
      std::clamp(static_cast<int>(std::min<long>(area / kPixelsWorthBands + 1, std::thread::hardware_concurrency())), 1,
                 kMostBands);
  if (bands == 1) {
    for (const PixelBox& box : damage) paintStamps(frame.canvas().get(), stamps, box, backdrop);
    return;
  }
  // Neighbouring bands share an edge, so no row is missed or painted twice: rows 10 to 110 in
  // three bands give 10, 43, 76 and 110.
  const auto edge = [&](int band) { return top + static_cast<int>(static_cast<long>(bottom - top) * band / bands); };
  {
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band) {
      helpers.emplace_back([&, band] { paintRows(frame, stamps, damage, backdrop, edge(band), edge(band + 1)); });
    }
    paintRows(frame, stamps, damage, backdrop, edge(0), edge(1));
  }
  // The helpers joined when the block above ended; cairo must now learn that pixels changed behind
  // the frame's own surface.
  frame.touched();
}

}  // namespace saporia
