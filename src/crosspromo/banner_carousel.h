// The house banner that shows one game at a time. It moves on every five seconds while it is showing and the
// application is active; an arrow moves it at once and then holds the clock. Each game is reported once.
#pragma once

#include <set>

#include "crosspromo/banner_list.h"

namespace saporia {

class BannerCarousel : public Node {
 public:
  // `align` is -1, 0 or 1: at the start, in the middle or at the end of the banner's long side. All references must
  // last as long as the carousel is on the stage.
  BannerCarousel(Stage& stage, const PromoSetup& setup, PromoService& service, BannerList& list,
                 const BannerLayout& layout, int align, const bool& appDeactivatedNow);

 private:
  void place(const BannerLayout& layout, int align);
  void runClock();
  void showNextBannerIcon(int step);
  void replay(const std::string& effect) const;

  const PromoSetup& setup_;
  PromoService& service_;
  BannerList& list_;
  Clip& bannerMc_;
  int iconInxNow_ = 0;
  double pause_ = 0;  // seconds
  double time_ = 0;
  std::set<std::string> reported_;
};

}  // namespace saporia
