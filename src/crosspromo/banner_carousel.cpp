/*
 * Runs one clip from two inputs, a clock advanced at each tick and a pair of arrows, which both
 * end in `showNextBannerIcon`. That method moves the index, writes the title, reports the game and
 * asks the list for a new icon button. The list must hold at least one entry, because its count is
 * the divisor there. When an icon loads, only an effect is replayed here, as the button redraws
 * itself.
 */
#include "crosspromo/banner_carousel.h"

namespace saporia {
namespace {

constexpr Point kSize{290, 240};  // its origin is the middle of its top edge
constexpr Rect kIconBox{-70, -70, 140, 140};
constexpr double kPauseSeconds = 5;
constexpr double kSecondsPerGame = 5;
constexpr int kTitleSize = 15;

}  // namespace

BannerCarousel::BannerCarousel(Stage& stage, const PromoSetup& setup, PromoService& service, BannerList& list,
                               const BannerLayout& layout, int align, const bool& appDeactivatedNow)
    : Node(stage, "carousel"),
      setup_(setup),
      service_(service),
      list_(list),
      bannerMc_(setup.build(*this, "McKelvoraBanner", "bannerMc")) {
  place(layout, align);
  setup.loc.locText(bannerMc_.child<TextField>("caption.txtMG"), IDS_TR_MORE_GAMES, 1, Case::Up);
  for (const int step : {-1, 1}) {
    Node& arrow = bannerMc_.child(step < 0 ? "btnLeft" : "btnRight");
    arrow.handCursor = true;
    arrow.on(Pointer::Press, *this, "arrow", [this, step](PointerEvent&) {
      showNextBannerIcon(step);
      pause_ = kPauseSeconds;
    });
  }
  eachTick([this, &appDeactivatedNow] {
    if (!appDeactivatedNow && showing()) runClock();
  });
  list.iconLoaded.connect(*this, "iconLoadedUpdBanner", [this](Event&) { replay("fx"); });
  replay("fx");
  showNextBannerIcon(0);
}

void BannerCarousel::place(const BannerLayout& layout, int align) {
  // The part of the spare length that goes before the carousel: 0, 0.5 or 1 for an `align` of -1,
  // 0 or 1.
  const double share = (align + 1) / 2.0;
  if (layout.form == BannerLayout::Form::Vertical) {
    setScale(layout.icons.width / kSize.x);
    moveTo({layout.banner.width / 2, (layout.banner.height - kSize.y * scaleY) * share});
  } else {
    setScale(layout.icons.height * 1.15 / kSize.y);
    x = kSize.x * scaleX / 2 + (layout.banner.width - kSize.x * scaleX) * share;
  }
}

void BannerCarousel::runClock() {
  constexpr double kSeconds = 1 / (kTicksPerSecond + 0.001);
  // The clock keeps its time during a pause. A press 3 seconds into a game's turn thus puts the
  // next automatic step about 7 seconds away: 5 of pause and the 2 that were left.
  if (pause_ > 0) {
    pause_ -= kSeconds;
  } else if ((time_ += kSeconds) >= kSecondsPerGame) {
    time_ = 0;
    showNextBannerIcon(1);
  }
}

void BannerCarousel::showNextBannerIcon(int step) {
  const int count = static_cast<int>(list_.entries().size());
  // Adding the count keeps the sum from going negative: with 4 games, a step of -1 from index 0
  // gives 3.
  iconInxNow_ = (iconInxNow_ + step + count) % count;
  const BannerList::Entry& entry = list_.entries()[iconInxNow_];
  // A game's name is the same in every language, so no language's rules change its case.
  setup_.loc.writeInArea(bannerMc_.child<TextField>("title.txt"), withCase(entry.name, Case::Up), 1, kTitleSize);
  if (reported_.insert(entry.key()).second) service_.carouselImpression(entry.campaignId, entry.gameId);

  Node& holder = bannerMc_.child("icoCont.holder");
  holder.removeChildren();
  list_.addIcon(holder, iconInxNow_, kIconBox);
  replay("icoCont.osv");
}

void BannerCarousel::replay(const std::string& effect) const {
  Clip& clip = bannerMc_.clip(effect);
  clip.setScript([](Clip& self, int frame) {
    if (frame == self.frameCount()) self.stop();
  });
  clip.gotoAndPlay(1);
}

}  // namespace saporia
