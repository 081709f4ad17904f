// The house interstitial on the stage. The game is hidden behind a still picture of itself; a veil darkens that, and
// the panel rises from below. A press on the advert ends it at once, and one on the close button slides it away.
#pragma once

#include "crosspromo/interstitial_layout.h"
#include "crosspromo/pic_loader.h"

namespace saporia {

class InterstitialView : public Node {
 public:
  struct Links {
    std::function<void(const InterstitialLayout&)> clicked;
    Action closed;  // after the view has left the stage
  };

  // It must be made as a child of the stage's root, whose other children it hides.
  InterstitialView(Stage& stage, Pictures& pictures, PicLoader& loader, Links links);

  void applyTemplate(const InterstitialLayout& layout);

 private:
  void addPicture(Node& node, const std::string& name, Point size);
  void addExtra(const ExtraElement& extra);
  void addCloseButton(const InterstitialLayout& layout);
  void fromBottom();
  void toBottom();
  void close();

  PicLoader& loader_;
  Links links_;
  Node& veil_;
  Node& panel_;
  std::vector<Ref<>> hidden_;
  double targetAlpha_ = 1;
  bool leaving_ = false;
};

}  // namespace saporia
