/*
 * Drives a game from code: each input is first written to the recorder and then handed to the
 * stage, so in the trace it precedes what it causes. The recorder serves the device as both audio
 * and observer, so sounds, screens and inputs share one list. Ticks advance only when `tick` is
 * called.
 */
#include "host/headless_game.h"

#include <filesystem>

namespace saporia {

HeadlessGame::HeadlessGame(const HeadlessSetup& setup)
    : log_(setup.logSink),
      device_(setup.settings, setup.dataDirectory, setup.motion, log_, recorder_, recorder_),
      game_(device_.platform(), setup.assets, setup.seed) {}

void HeadlessGame::start() {
  game_.stop();
  // Set before the game starts, so that whatever the launch records bears tick 0. Earlier events
  // stay in the trace.
  recorder_.setTick(0);
  game_.start();
}

void HeadlessGame::open(int recipe, int level) {
  game_.open(recipe, level);
  const std::string file = game_.assets().recipe(recipe).levelFile(level);
  if (!std::filesystem::exists(file)) throw std::out_of_range(file + " is missing");
  // Ticks once at most, and through the virtual `tick`, so a subclass's timing applies here too.
  if (!find("bgClip")) tick();
}

void HeadlessGame::tick() {
  // The number is set ahead of the tick, so events that occur during it carry the count that it
  // leads to.
  recorder_.setTick(stage().ticks() + 1);
  game_.tick();
}

void HeadlessGame::letNetworkCatchUp() { device_.http().wait(std::chrono::milliseconds(1000 / kTicksPerSecond)); }

void HeadlessGame::press(Point point) {
  recordInput("down", point);
  stage().press(point);
}

void HeadlessGame::move(Point point) {
  recordInput("move", point);
  stage().move(point);
}

void HeadlessGame::release() {
  recordInput("up", stage().pointer().position());
  stage().release();
}

void HeadlessGame::accelerate(double x, double y, double z) {
  // A trace position has no third coordinate, so z reaches the stage but not the trace.
  recordInput("accel", {x, y});
  stage().setAcceleration(x, y, z);
}

void HeadlessGame::key(Key key) {
  recordInput("key", stage().pointer().position());
  stage().key(key);
}

void HeadlessGame::setActive(bool active) {
  recordInput(active ? "activate" : "deactivate", stage().pointer().position());
  stage().setActive(active);
}

Node* HeadlessGame::find(const std::string& path) {
  // For "play_btn", each child of the root is asked for "play_btn" and then "cont_mc.play_btn"
  // before the next child; the first match wins. The root itself comes last.
  for (const auto& top : stage().root().children()) {
    if (Node* node = top->find(path)) return node;
    if (Node* node = top->find("cont_mc." + path)) return node;
  }
  return stage().root().find(path);
}

const Renderer& HeadlessGame::draw() {
  if (!renderer_) renderer_.emplace();
  renderer_->draw(stage().root());
  return *renderer_;
}

void HeadlessGame::recordInput(const std::string& kind, Point position) {
  recorder_.record({.kind = TraceEvent::Kind::Input, .name = kind, .position = position});
}

}  // namespace saporia
