// The cross-promotion client, as the shell sees it. The client listens to the back and menu keys itself, ahead of the
// leave dialog, which has priority 0.
#pragma once

#include "shell/shell_services.h"

namespace saporia {

struct BannerLayout {
  enum class Form { Horizontal, Vertical };

  Form form = Form::Horizontal;
  Rect banner;  // in its holder
  Rect icons;   // in the banner
  double iconSize = 0;
};

class CrossPromotion {
 public:
  virtual ~CrossPromotion() = default;

  // Called once, as the root is built. Nothing is to be done before `initByEvent`.
  virtual void init(ShellServices& shell) = 0;
  // Called on every tick that the preloader counts; only the first call acts.
  virtual void initByEvent() = 0;

  virtual void showMoreGamesApp() = 0;
  virtual void showInterstitialAds() = 0;
  // Takes the house banner from where it is and draws it inside `holder`, as its child "houseBanner".
  virtual void show(Node& holder, const BannerLayout& layout) = 0;
  // Fills the clip's `box` with a house banner for as long as the clip is on the stage. It may not be there yet.
  virtual void makeKelvora(Clip& place) = 0;

  // Each of the three clicks opens a store page.
  Signal<> moreAppsClicked;
  Signal<> bannerClicked;
  Signal<> interstitialClicked;
  Signal<> moreAppsDismissed;
  Signal<> interstitialDisplayed;
  Signal<> interstitialDismissed;
};

}  // namespace saporia
