// A headless game that does for each tick what the window's loop does, and takes the time. Where the window sleeps
// until the next tick, it waits only for as long as the renderer is busy in the background. Downloaded pictures are
// decoded in the background too, as in the window.
#pragma once

#include <chrono>

#include "host/headless_game.h"

namespace saporia {

// How times are spread, to a hundredth of a millisecond. Its size is fixed, so it adds nothing to the growth measured.
class Histogram {
 public:
  void add(double milliseconds);
  // The time that this share of all did not exceed.
  double quantile(double share) const;
  double max() const { return max_; }

 private:
  static constexpr double kStep = 0.01;

  std::vector<int> counts_ = std::vector<int>(10'000);  // the last also counts all longer times
  long total_ = 0;
  double max_ = 0;
};

class TimedGame : public HeadlessGame {
 public:
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;

  // Draws frames of the given size.
  TimedGame(const HeadlessSetup& setup, int width, int height) : HeadlessGame(setup), renderer_(width, height) {}

  // Starts the game and draws its first frame.
  void launch();
  void tick() override;
  void press(Point point) override;
  void move(Point point) override;
  void release() override;

  const Renderer& renderer() const { return renderer_; }
  const Histogram& frames() const { return frames_; }
  const Histogram& swaps() const { return swaps_; }
  // Where the game was on the longest frame that was not a change of scene.
  const Whereabouts& slowest() const { return slowest_; }

 private:
  void chargeToNextFrame(const Action& input);
  // Whether the level, the screen or the consent popup is another than on the frame before.
  bool swapped();

  Renderer renderer_;
  Whereabouts shown_;
  Ref<const Node> popupShown_;  // its first element
  Clock::duration owed_{};      // by the next frame: the time of input, and of chores that ran into its tick
  Histogram frames_;
  Histogram swaps_;
  Whereabouts slowest_;
};

}  // namespace saporia
