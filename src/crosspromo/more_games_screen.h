// The full-screen list of the makers' other games. A few buttons serve a list of any length: each stands for the entry
// that the scroll position puts in its place. It opens again where it was left, and pauses nothing beneath it.
#pragma once

#include "crosspromo/list_scroll.h"
#include "crosspromo/more_games_app.h"

namespace saporia {

class MoreGamesScreen {
 public:
  using Click = std::function<void(const GameInfo&)>;

  MoreGamesScreen(const PromoSetup& setup, MoreGamesApp& list, Click click)
      : setup_(setup), list_(list), click_(std::move(click)) {}

  void show();
  // Whether it was open; its closing is then announced.
  bool hide();

 private:
  struct Button {
    Clip* clip;
    double titleSize;
    int position = -1;  // in the list
  };

  void createGameButtons();
  void createBtnUI();
  void upd();
  void placeButtons(bool refill);
  void redrawGameBtn(const Button& button) const;
  int pointerY() const { return static_cast<int>(setup_.stage.pointer().position().y); }

  const PromoSetup& setup_;
  MoreGamesApp& list_;
  Click click_;
  ListScroll scroll_;
  Ref<Clip> skin_;
  std::vector<Button> pool_;
  std::optional<int> pressedPosition_;
};

}  // namespace saporia
