#include "render/damage.h"

namespace saporia {
namespace {

// Each box costs a pass over the stamps, so near ones are joined.
void include(std::vector<PixelBox>& boxes, PixelBox box) {
  constexpr long kCheapArea = 96 * 96;
  constexpr std::size_t kMostBoxes = 12;
  const auto waste = [&box](const PixelBox& other) { return box.united(other).area() - box.area() - other.area(); };
  while (!boxes.empty()) {
    const auto nearest = std::ranges::min_element(boxes, {}, waste);
    if (waste(*nearest) > kCheapArea && boxes.size() < kMostBoxes) break;
    box = box.united(*nearest);
    boxes.erase(nearest);
  }
  boxes.push_back(box);
}

}  // namespace

std::vector<PixelBox> DamageTracker::compare(std::span<const Stamp> stamps) {
  std::vector<std::pair<std::uint64_t, std::size_t>> places;  // each old fingerprint with its depth, sorted
  for (const Trace& trace : before_) places.emplace_back(trace.fingerprint, places.size());
  std::ranges::sort(places);

  // Stamps that both frames have in the same order change nothing; all others do.
  std::vector<PixelBox> damage;
  std::vector<Trace> now;
  std::size_t next = 0;
  const auto dropUpTo = [&](std::size_t depth) {
    for (; next < depth; ++next) include(damage, before_[next].box);
  };
  for (const Stamp& stamp : stamps) {
    const std::uint64_t fingerprint = stamp.fingerprint().value();
    now.push_back({fingerprint, stamp.box});
    const auto match = std::ranges::lower_bound(places, std::pair(fingerprint, next));
    if (match != places.end() && match->first == fingerprint) {
      dropUpTo(match->second);
      ++next;
    } else {
      include(damage, stamp.box);
    }
  }
  dropUpTo(before_.size());
  before_ = std::move(now);
  return damage;
}

}  // namespace saporia
