// The makers' own full-screen advert for one of their games. It keeps the data in force, with a copy on disk for the
// next start, has their pictures fetched ahead, and puts the view up.
#pragma once

#include "crosspromo/cache_folder.h"
#include "crosspromo/interstitial_view.h"

namespace saporia {

class InterstitialAds {
 public:
  InterstitialAds(const PromoSetup& setup, PromoService& service);

  // Corrupt data are logged, and those before them stay. Without `redraw`, a view that is up keeps what it shows.
  void newGamesListFromServer(Field data, bool redraw = true);
  // Comes up a moment later, and is reported. Nothing happens without data, or while it is up already.
  void show();

 private:
  bool take(Field data);
  void comeUp(const InterstitialLayout& layout);
  void interstitialClick(const InterstitialLayout& shown);

  const PromoSetup& setup_;
  PromoService& service_;
  CacheFolder cache_;
  PicLoader pic_;
  Scope delay_;
  bool waiting_ = false;
  std::optional<InterstitialLayout> layout_;
  Ref<InterstitialView> view_;
};

}  // namespace saporia
