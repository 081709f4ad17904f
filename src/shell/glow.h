// The glow on whatever the pointer is over, and the golden one on the button of a completed recipe.
#pragma once

#include "stage/node.h"

namespace saporia {

inline constexpr Halo kHoverGlow{.colour = kWhite, .blurX = 5, .blurY = 5, .strength = 4, .passes = 4};
inline constexpr Halo kCompletionGlow{.colour = {0xFAF612}, .blurX = 7, .blurY = 7, .strength = 5, .passes = 5};

inline void showHoverGlow(PointerEvent& event) { event.currentTarget->effects.halos = {kHoverGlow}; }
inline void removeGlows(PointerEvent& event) { event.currentTarget->effects.halos.clear(); }

}  // namespace saporia
