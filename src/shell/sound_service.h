// The game's sound behind its two toggles, `mute_mc` for the music and `sound_mc` for the effects. A toggle shows
// frame 1 while it is on and frame 2 while it is off.
#pragma once

#include "shell/sound_play_control.h"
#include "stage/clip.h"

namespace saporia {

class SoundService {
 public:
  // Arms the toggles of `root`.
  SoundService(Clip& root, SoundPlayControl player);

  void playSound(const std::string& id);
  // Stops the effect started last.
  void stopCommon();
  // Stops all sound, or starts the current track anew. Does nothing during the preloader.
  void activateSound(bool on);

  void playNextTrack();
  // Plays the next track the first time that it is called with the music on.
  void startMusicOnce();

 private:
  bool musicOn() const { return !muteVar_; }
  bool effectsOn() const { return effectsToggle_.frame() == 1; }
  void soundall();
  void toggleMusic();
  void toggleEffects();

  const Clip& root_;
  Clip& musicToggle_;
  Clip& effectsToggle_;
  SoundPlayControl player_;
  int stagevarcount_ = 1;  // the track's number
  bool muteVar_ = false;   // the player has switched the music off
  bool mcv_ = false;       // the start page has started the music
};

}  // namespace saporia
