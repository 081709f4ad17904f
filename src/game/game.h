// The whole game, as a host sees it: something to start, feed with ticks and input through its stage, and stop. All
// that a run makes is owned here and ends at `stop`, so a second start finds only what the first one stored.
#pragma once

#include "levels/assets.h"
#include "platform/platform.h"
#include "stage/stage.h"

namespace saporia {

class BootUp;

class Game {
 public:
  // `platform` must outlive the game. The same seed and the same input give the same run.
  Game(Platform& platform, std::shared_ptr<const Assets> assets, std::uint64_t seed = 1);
  ~Game();

  // Launches the game, ending the run before it if there is one. Throws `ContentError`.
  void start();
  void stop();

  const Assets& assets() const { return *assets_; }

  // --- While it runs
  Stage& stage();
  // The consent state.
  const BootUp& startUp() const;
  void tick();
  // Goes straight to a level, from wherever the game is. Throws `std::out_of_range` if no recipe has such a level.
  void open(int recipe, int level);
  // Builds all content once and throws `ContentError` at its first mistake.
  void checkContent();
  // The same in small shares, for a host that has frames to show: called once each tick has been shown, it is through
  // before the preloader is, and then does nothing.
  void checkSomeContent();

 private:
  struct Run;

  Platform& platform_;
  std::shared_ptr<const Assets> assets_;
  std::uint64_t seed_;
  int sharesChecked_ = 0;
  std::unique_ptr<Run> run_;
};

}  // namespace saporia
