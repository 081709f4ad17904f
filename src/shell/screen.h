// The root's five frames. `LevelUp` only leads back to the game page, so that its set-up runs again.
#pragma once

#include "stage/clip.h"

namespace saporia {

enum class Screen { Preloader = 1, StartPage, SelectPage, GamePage, LevelUp };
inline constexpr int kScreenCount = 5;

inline Screen screenOf(const Clip& root) { return static_cast<Screen>(root.frame()); }

inline std::string labelOf(Screen screen) {
  constexpr const char* kLabels[] = {"preloader", "startpage", "selectpage", "gamepage", "levelup1"};
  return kLabels[static_cast<int>(screen) - 1];
}

}  // namespace saporia
