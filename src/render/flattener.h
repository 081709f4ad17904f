// Turns a display tree into stamps. A node with effects, or a faded one with several stamps, becomes one stamp of a
// cached raster that serves for as long as nothing moves within the node.
#pragma once

#include "render/mark_stamper.h"
#include "stage/node.h"

namespace saporia {

class Flattener {
 public:
  Flattener(Point frameScale, MarkStamper& marks, RasterCache& groups)
      : frameScale_(frameScale), marks_(marks), groups_(groups) {}

  // Adds the stamps of what shows of `node` within `view`.
  void flatten(const Node& node, const Matrix& parentToFrame, PixelBox view, std::vector<Stamp>& stamps);

 private:
  Stamp merge(std::span<const Stamp> stamps, const Effects& effects, const Matrix& toFrame, PixelBox view);
  void apply(const Effects& effects, const Matrix& linear, Raster& raster) const;

  Point frameScale_;
  MarkStamper& marks_;
  RasterCache& groups_;
};

}  // namespace saporia
