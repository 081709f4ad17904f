/*
 * Turns presses on the two toggle clips, and calls from the game, into plays and stops on the
 * player. The switches keep their state differently: the music's is a flag that its clip's frame
 * follows, while the effects' is the frame of the clip itself.
 */
#include "shell/sound_service.h"

#include <utility>

#include "shell/screen.h"

namespace saporia {
namespace {

constexpr int kTrackCount = 4;
constexpr double kMusicVolume = 0.6;

}  // namespace

SoundService::SoundService(Clip& root, SoundPlayControl player)
    : root_(root), musicToggle_(root.clip("mute_mc")), effectsToggle_(root.clip("sound_mc")), player_(player) {
  musicToggle_.handCursor = effectsToggle_.handCursor = true;
  musicToggle_.on(Pointer::Press, root, "toggle", [this](PointerEvent&) { toggleMusic(); });
  effectsToggle_.on(Pointer::Press, root, "toggle", [this](PointerEvent&) { toggleEffects(); });
}

void SoundService::playSound(const std::string& id) {
  if (effectsOn()) player_.playSound(id);
}

void SoundService::stopCommon() {
  if (effectsOn()) player_.stopSound();
}

void SoundService::activateSound(bool on) {
  if (screenOf(root_) == Screen::Preloader) return;
  on ? soundall() : player_.stopMusic();
}

void SoundService::playNextTrack() {
  // The step wraps within 1 to 4 and comes before the play: 1 gives 2, and 4 gives 4 % 4 + 1 = 1.
  stagevarcount_ = stagevarcount_ % kTrackCount + 1;
  soundall();
}

void SoundService::startMusicOnce() {
  // The exchange is reached only with the music on, so a call while muted does not use up the
  // single start.
  if (musicOn() && !std::exchange(mcv_, true)) playNextTrack();
}

void SoundService::soundall() {
  if (musicOn()) player_.playMusic("bg" + std::to_string(stagevarcount_), kMusicVolume);
}

void SoundService::toggleMusic() {
  muteVar_ = !muteVar_;
  musicToggle_.gotoAndStop(muteVar_ ? 2 : 1);
  musicOn() ? soundall() : player_.stopMusic();
}

void SoundService::toggleEffects() {
  // This comes before the frame changes, because `stopCommon` does nothing once the effects read
  // as off.
  stopCommon();
  effectsToggle_.gotoAndStop(effectsOn() ? 2 : 1);
}

}  // namespace saporia
