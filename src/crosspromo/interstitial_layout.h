// The service's interstitial data, worked out into places and pictures in a design space of 1280 by 960. Only the keys
// named here are read, and every number is held within bounds, so that the close button is always there to be pressed.
#pragma once

#include "crosspromo/promo_service.h"

namespace saporia {

inline constexpr Rect kInterstitialDesign{0, 0, 1280, 960};

// The screen's shape against 4:3, in percent: 100 for 4:3 and 133 for 16:9.
int calcRatio(double screenAspect);

// A bitmap or a text on top of the frame.
struct ExtraElement {
  Point position;
  double rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  std::vector<Halo> halos;

  std::optional<Text> text;
  std::string picture;
  Point size;  // of the picture; a negative side keeps its own
};

struct InterstitialLayout {
  // None if the data have no game, no creative or no frame template.
  static std::optional<InterstitialLayout> of(Field data, int screenRatio);

  InterstitialIds ids;
  std::string marketUrl;

  Colour veil;
  Rect frame;
  std::string creativePicture, framePicture, closePicture, defaultClosePicture;
  Point closeCentre;
  double closeScale = 1;
  std::vector<ExtraElement> extras;
};

}  // namespace saporia
