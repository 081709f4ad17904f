// The real game with no window, clock or speaker, for `playtest` and the tests. Its input goes into the trace, and
// nothing is drawn until a picture is asked for. A subclass may time the ticks and the input, or send them by another
// way.
#pragma once

#include "game/game.h"
#include "host/device.h"
#include "host/recorder.h"

namespace saporia {

struct HeadlessSetup {
  Settings settings;
  std::string dataDirectory;
  std::shared_ptr<const Assets> assets;
  std::uint64_t seed = 1;
  Log::Sink logSink;
  MotionSource motion = MotionSource::Sensor;  // how the device is tilted and shaken
};

class HeadlessGame {
 public:
  // The game is not started yet.
  explicit HeadlessGame(const HeadlessSetup& setup);
  virtual ~HeadlessGame() = default;

  Game& game() { return game_; }
  Stage& stage() { return game_.stage(); }
  Device& device() { return device_; }
  Log& log() { return log_; }
  Recorder& recorder() { return recorder_; }
  const Whereabouts& whereabouts() const { return recorder_.whereabouts(); }

  // Launches the game anew.
  void start();
  // Goes straight to a level, and ticks until it is on the stage. Throws `std::out_of_range` if there is none such.
  void open(int recipe, int level);
  virtual void tick();
  // Lets the HTTP transfers under way run for as long as a tick lasts on the real clock, as they would while a
  // window waits for its next tick. Returns at once if none is under way.
  void letNetworkCatchUp();

  virtual void press(Point point);
  virtual void move(Point point);
  virtual void release();
  // The reading from now on.
  virtual void accelerate(double x, double y, double z);
  void key(Key key);
  void setActive(bool active);

  // A node by its names from the game's root, such as "bgClip.bowl" or "play_btn"; none if there is no such node.
  // The path may also begin at the stage, where the dialogs are.
  Node* find(const std::string& path);
  // With the stage drawn as it is now.
  const Renderer& draw();

 private:
  void recordInput(const std::string& kind, Point position);

  Log log_;
  Recorder recorder_;
  Device device_;
  Game game_;
  std::optional<Renderer> renderer_;
};

}  // namespace saporia
