/*
 * Counts ticks to fill the bar and takes the overlay and the cover away in turn. `fadeAway` ends
 * in `closeMcLoading`, which starts the cover's own wait, so the overlay goes after about one
 * second and the cover after about two.
 */
#include "ads/waiting_overlay.h"

namespace saporia {
namespace {

constexpr int kTicksToFill = 3 * kTicksPerSecond;
constexpr double kMillisecondsBeforeFade = 900;
constexpr double kFadeSeconds = 0.1;

void fadeLater(Node& node, const Action& done) {
  node.after(kMillisecondsBeforeFade,
             [&node, done] { node.tween(node, kFadeSeconds, {.alpha = 0, .ease = Ease::Linear}, done); });
}

}  // namespace

void WaitingOverlay::open(const bool& paused, Action full) {
  closeMcLoading();
  overlay_ = &setup_.putUp("Loading", "loadingMessageAd");
  Node& bar = overlay_->child("progress_bar.bar");
  bar.scaleX = 0;
  counting_.eachTick([this, &paused, &bar, full = std::move(full), counted = 0]() mutable {
    if (paused) return;
    bar.scaleX = static_cast<double>(++counted) / kTicksToFill;
    if (counted < kTicksToFill) return;
    counting_.clear();
    full();
  });
}

void WaitingOverlay::blackOut() {
  blackCover_ = &setup_.putUp("blackCover", "blackCover");
  if (!overlay_) return;
  for (const auto& part : overlay_->children()) part->visible = false;
}

void WaitingOverlay::fadeAway() {
  if (!overlay_) return closeMcLoading();
  fadeLater(*overlay_, [this] { closeMcLoading(); });
}

void WaitingOverlay::closeMcLoading() {
  counting_.clear();
  if (overlay_) overlay_->remove();
  // `blackCover_` is emptied right after this, so a second call does not fade the same cover
  // again; the handler therefore keeps its own pointer.
  if (Node* cover = blackCover_.get()) fadeLater(*cover, [cover] { cover->remove(); });
  blackCover_ = {};
}

}  // namespace saporia
