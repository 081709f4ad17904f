#include "render/renderer.h"

#include <malloc.h>

#include <fstream>
#include <utility>

#include "render/codec.h"
#include "render/damage.h"
#include "render/flattener.h"
#include "render/frame_painter.h"
#include "render/warmer.h"

namespace saporia {
namespace {

constexpr Colour kBackdrop{0x000000};
constexpr std::chrono::milliseconds kWarmingPerTick{4};
// Rounds in which what a frame lacks is made on several threads, before the last makes the rest one by one.
constexpr int kRoundsOfOrders = 4;

// The caches are bounded in frames' worth of bytes, a frame larger than the stage counting as one of its size: 8 and
// 16 MB at most. The masters that are held for the nodes of the tree come on top of that, packed while not shown.
constexpr std::size_t kFramesOfMasters = 2;
constexpr std::size_t kFramesOfVariants = 4;

std::size_t boundedFrameBytes(const Raster& frame) {
  constexpr std::size_t kStageFrameBytes = 1280 * 768 * sizeof(std::uint32_t);
  return std::min(frame.pixels().size_bytes(), kStageFrameBytes);
}

// Rasters are large and come and go. By default glibc raises the size from which it maps a block of its own as freed
// blocks grow, and keeps freed rasters in its heaps, where they add up; a fixed size gives each back when it is freed.
// It also gives each thread that allocates a heap of its own, which keeps what was freed in it: the rasterising
// threads share one besides the main thread's, so that their high-water marks do not add up.
void mapEachRaster() {
  static const bool once = [] {
    constexpr int kMapFrom = 256 * 1024;
    constexpr int kHeaps = 2;
    return mallopt(M_MMAP_THRESHOLD, kMapFrom) == 1 && mallopt(M_ARENA_MAX, kHeaps) == 1;
  }();
  (void)once;
}

}  // namespace

struct Renderer::Parts {
  Parts(int width, int height) : frame((mapEachRaster(), PixelBox{0, 0, std::max(width, 1), std::max(height, 1)})) {}

  Raster frame;
  Point scale{frame.box().width / kStageBox.width, frame.box().height / kStageBox.height};
  Matrix stageToFrame = Matrix::placing({}, 0, scale.x, scale.y);
  RasterCache masters{kFramesOfMasters * boundedFrameBytes(frame), true};
  RasterCache variants{kFramesOfVariants * boundedFrameBytes(frame)};
  MarkStamper marks{scale, masters, variants};
  Flattener flattener{scale, marks, variants};
  Warmer warmer{marks};
  DamageTracker tracker;
  std::vector<PixelBox> damage;
  bool valid = false;
};

Renderer::Renderer(int width, int height) : parts_(std::make_unique<Parts>(width, height)) {}
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;
Renderer::~Renderer() = default;

int Renderer::width() const { return parts_->frame.box().width; }

int Renderer::height() const { return parts_->frame.box().height; }

bool Renderer::draw(const Node& root) {
  Parts& parts = *parts_;
  std::vector<Stamp> stamps;
  // The masters, tints and variants that are missing are made together, on several threads, and then the tree is
  // flattened again. A variant is made of a tint, and a tint of masters, so that may take a few rounds.
  parts.marks.orderMissing(true);
  for (int round = 1;; ++round) {
    if (round == kRoundsOfOrders) parts.marks.orderMissing(false);
    parts.flattener.flatten(root, parts.stageToFrame, parts.frame.box(), stamps);
    const bool mastersWereMissing = parts.masters.finishUrgentOrders();
    if (!parts.variants.finishUrgentOrders() && !mastersWereMissing) break;
    stamps.clear();
  }
  parts.marks.orderMissing(false);
  parts.masters.endFrame();
  parts.variants.endFrame();

  parts.damage = parts.tracker.compare(stamps);
  if (!std::exchange(parts.valid, true)) parts.damage = {parts.frame.box()};
  paintDamage(parts.frame, stamps, parts.damage, kBackdrop);
  return !parts.damage.empty();
}

const std::vector<PixelBox>& Renderer::damage() const { return parts_->damage; }

void Renderer::invalidate() { parts_->valid = false; }

bool Renderer::warm(const Node& node, std::chrono::microseconds budget) {
  const Matrix parentToStage = node.parent() ? node.parent()->stageTransform() : Matrix{};
  parts_->masters.awaitOrders({});
  return parts_->warmer.warm(node, parts_->stageToFrame * parentToStage, Warmer::Clock::now() + budget);
}

void Renderer::warmInSpareTime(const Node& root, Warmer::Clock::time_point nextTick) {
  if (Warmer::Clock::now() + 2 * kWarmingPerTick < nextTick) warm(root, kWarmingPerTick);
}

bool Renderer::awaitWarming(Warmer::Clock::time_point deadline) { return parts_->masters.awaitOrders(deadline); }

std::span<const std::uint32_t> Renderer::pixels() const { return parts_->frame.pixels(); }

Bitmap Renderer::snapshot() const { return {width(), height(), {pixels().begin(), pixels().end()}}; }

void Renderer::writePng(const std::string& file) const {
  std::ofstream out(file, std::ios::binary);
  if (!(out << encodePng(snapshot()) << std::flush)) throw std::runtime_error("cannot write " + file);
}

Renderer::Statistics Renderer::statistics() const {
  return {parts_->masters.rastersMade(), parts_->masters.bytes() + parts_->variants.bytes()};
}

}  // namespace saporia
