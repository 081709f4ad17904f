// The game page: it shows the chosen recipe's kitchen and plays its levels one after another in `cont_mc`, swapping
// them behind the curtain. Before the fifth comes an advert break in place of the curtain. A level that is missing or
// cannot be built is logged and passed over.
#pragma once

#include "levels/level.h"

namespace saporia {

class LevelHost {
 public:
  struct Links {
    std::function<std::unique_ptr<Level>(int recipe, int level)> makeLevel;  // none if there is no such level
    std::function<void(int recipe, int level)> levelStarted;
    Action beforeFifthLevel;  // must lead to `enter`
    Action outOfLevels;       // must lead to `leave`
  };

  // Adds the backgrounds and the hint overlays to `root`.
  LevelHost(Clip& root, const Assets& assets, Links links);

  void choose(int recipe, int level);
  // Sets the page up; the level follows on the next tick.
  void enter();
  // Creates the chosen level now.
  void initFun();
  void leave();
  // The current level is done. Only its first call counts.
  void removefun();

  Level* bgClip() const { return bgClip_.get(); }

 private:
  void showBackground();
  void startNextThatExists();
  std::unique_ptr<Level> tryToMake(const Recipe& recipe) const;
  void swapBehindCurtain();
  void removeLevel();

  Clip& root_;
  const Assets& assets_;
  Links links_;
  Scope chain_;     // the steps towards the next level
  Scope curtain_;   // its rise
  Scope front_;     // the fade of `screenf`
  int recipe_ = 0;  // 0 while none is being played
  int lev_ = 0;
  Ref<Level> bgClip_;
  bool levelDone_ = false;
};

}  // namespace saporia
