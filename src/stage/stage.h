// The display runtime as a whole: the tree, the clock and the pointer. A host feeds it ticks and input, and the same
// feed with the same seed gives the same run. It needs no window, clock or speaker. An exception that leaves a
// handler is logged as an error and the game goes on.
#pragma once

#include "stage/clip.h"
#include "stage/log.h"
#include "stage/pointer_router.h"
#include "stage/random.h"
#include "stage/scheduler.h"
#include "stage/text_field.h"

namespace saporia {

class Stage {
 public:
  Stage(Log& log, TextMeasurer& textMeasurer, std::uint64_t seed = 1, MotionSource motion = MotionSource::None);

  // The top of the tree. Every pointer event that is not stopped ends here, even one that hits nothing.
  Node& root() { return root_; }
  const Node& root() const { return root_; }
  PointerRouter& pointer() { return pointer_; }
  const PointerRouter& pointer() const { return pointer_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  Log& log() const { return log_; }
  TextMeasurer& textMeasurer() const { return textMeasurer_; }
  MotionSource motionSource() const { return motion_; }
  long ticks() const { return scheduler_.ticks(); }

  // --- What the game listens to
  Signal<KeyEvent> keyDown;
  Signal<Acceleration> accelerated;  // once a tick, if the device has a motion source
  Signal<> activated;
  Signal<> deactivated;
  Signal<> exiting;

  // Tells the `exiting` listeners, once, and asks the host to close.
  void exit();
  bool exited() const { return exited_; }

  // --- What a host feeds it
  // Moves every playing clip, runs what is due and delivers the accelerometer's reading.
  void tick();
  void press(Point point);
  void move(Point point);
  void release();
  void key(Key key);
  void setActive(bool active);
  // The reading from now on.
  void setAcceleration(double x, double y, double z) { reading_ = {{}, x, y, z}; }
  // Runs game code from outside any handler, such as the answer of a device service, as a dispatch of its own.
  void dispatch(const Action& action);

 private:
  friend class Node;
  friend class Clip;

  void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
  void recordLoan(Node& child, Node& home);
  // Sends home the lent nodes that would go with `leaving`.
  void recallLoans(const Node& leaving);
  void enrol(Clip& clip) { clips_.emplace_back(&clip); }
  void awaitFirstFrame(Clip& clip) { newClips_.emplace_back(&clip); }
  void runLogged(const Action& action);
  void runFirstFrames();

  Log& log_;
  TextMeasurer& textMeasurer_;
  Random random_;
  MotionSource motion_;
  Acceleration reading_;
  bool active_ = true;
  bool exited_ = false;
  int dispatchDepth_ = 0;
  Scheduler scheduler_;
  std::vector<Ref<Clip>> clips_;
  std::vector<Ref<Clip>> newClips_;  // not yet seen on the stage
  std::vector<std::unique_ptr<Node>> removed_;
  std::vector<std::pair<Ref<>, Ref<>>> loans_;  // each lent child and its home
  Node root_;
  PointerRouter pointer_;
};

}  // namespace saporia
