// The one house banner, drawn wherever it was asked for last: as a carousel, or as three icons on a backdrop, as the
// service chooses. A banner shows the list that was waiting for it, and has the next one fetched.
#pragma once

#include "crosspromo/banner_list.h"

namespace saporia {

// The layout of a banner that fills this box: horizontal if it is wider than high.
BannerLayout layoutFilling(const Rect& box);

class HouseBanner {
 public:
  HouseBanner(const PromoSetup& setup, PromoService& service, const bool& appDeactivatedNow)
      : setup_(setup), service_(service), appDeactivatedNow_(appDeactivatedNow), check_(setup.stage) {}

  // Takes the backdrops, the list, the version and the alignment from an authentication answer.
  void authenticated(Field answer);

  // Comes up a moment later, as the node "houseBanner", if a list is waiting then.
  void show(Node& holder, const BannerLayout& layout);
  void hide();
  bool isUp() const { return shown_ != nullptr; }

 private:
  void checkData(Node& holder, const BannerLayout& layout);
  void constructV1(const BannerLayout& layout);

  const PromoSetup& setup_;
  PromoService& service_;
  const bool& appDeactivatedNow_;
  Scope check_;
  std::unique_ptr<BannerList> waiting_;
  std::unique_ptr<BannerList> shown_;
  Ref<> back_;
  std::map<BannerLayout::Form, RemotePicture> backdrops_;
  Signal<> backdropLoaded_;
  int bannerVersion_ = 2;  // 1 is the three icons
  int bannerAlign_ = 0;
};

}  // namespace saporia
