// The whole game, headless, in a scratch data directory, with shorthands for what a player does. Link `host`.
#pragma once

#include <gtest/gtest.h>

#include "content/asset_directory.h"
#include "host/headless_game.h"
#include "support/scratch_directory.h"

namespace saporia {

// A test fails if the game logs an error, unless it sets `expectedErrors`.
class GameTest : public testing::Test {
 protected:
  // The rating dialog would cover the start page from the second launch on.
  GameTest() {
    settings.language = "en";
    settings.rating = false;
  }

  void TearDown() override {
    if (!host_) return;
    EXPECT_EQ(host_->log().errorCount(), expectedErrors) << host_->log().lastError();
  }

  // Made at its first use, with `settings` and `seed` as they are then.
  HeadlessGame& host() {
    if (!host_) {
      host_.emplace(HeadlessSetup{settings, dataDirectory.path(), std::make_shared<Assets>(findAssetDirectory()), seed,
                                  [this](Log::Severity, const std::string& line) { logLines.push_back(line); },
                                  motion});
    }
    return *host_;
  }
  Stage& stage() { return host().stage(); }
  Platform& platform() { return host().device().platform(); }
  Recorder& recorder() { return host().recorder(); }
  const Whereabouts& whereabouts() { return host().whereabouts(); }

  // Launches the game; a second call launches it again, with what the first run stored.
  void start() { host().start(); }
  // Launches the game and goes straight to a level.
  void open(int recipe, int level) {
    start();
    host().open(recipe, level);
  }

  void tick(int count = 1) {
    for (int done = 0; done < count; ++done) host().tick();
  }
  // Whether the condition came to hold within the limit.
  [[nodiscard]] bool tickUntil(const std::function<bool()>& condition, int limit = 900) {
    for (int done = 0; done < limit && !condition(); ++done) tick();
    return condition();
  }

  // By names from the root, such as "bgClip.bowl"; throws if there is none.
  template <class T = Node>
  T& node(const std::string& path) {
    if (T* found = dynamic_cast<T*>(host().find(path))) return *found;
    throw std::out_of_range("there is no '" + path + "' of the kind needed");
  }
  Clip& clip(const std::string& path) { return node<Clip>(path); }
  bool showing(const std::string& path) { return host().find(path) && node(path).showing(); }
  Point centreOf(const std::string& path) { return node(path).bounds().centre(); }

  void press(Point point) { host().press(point); }
  void move(Point point) { host().move(point); }
  void release() { host().release(); }
  void tap(Point point) {
    press(point);
    release();
  }
  void tap(const std::string& path) { tap(centreOf(path)); }
  // Presses, moves in even steps, one a tick, and releases.
  void drag(Point from, Point to, int steps = 6) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
      tick();
      move(lerp(from, to, static_cast<double>(step) / steps));
    }
    release();
  }

  // The effects played and the callbacks made so far, in order.
  std::vector<std::string> sounds() { return recorder().names(TraceEvent::Kind::Sound); }
  std::vector<std::string> callbacks() { return recorder().names(TraceEvent::Kind::Callback); }

  Settings settings;
  std::uint64_t seed = 1;
  MotionSource motion = MotionSource::Sensor;
  ScratchDirectory dataDirectory;
  std::vector<std::string> logLines;
  int expectedErrors = 0;

 private:
  std::optional<HeadlessGame> host_;
};

}  // namespace saporia
