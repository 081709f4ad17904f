// The game's window. It shows a renderer's frame where `StageView` puts the stage, and handles the events that concern
// only itself: Alt+Enter, resizing and being uncovered.
#pragma once

#include "desktop/pacer.h"
#include "desktop/sdl.h"
#include "desktop/stage_view.h"
#include "render/renderer.h"

namespace saporia {

class Window {
 public:
  // Throws `std::runtime_error` if there is no display.
  explicit Window(bool fullScreen);

  // In the units of pointer events.
  StageView view() const;
  // Shows the picture, which should be square, as the window's icon.
  void setIcon(const Bitmap& icon);
  // Is replaced when the window has settled at another size.
  Renderer& renderer() { return renderer_; }

  void handle(const SDL_Event& event);
  // Draws the tree, and presents it if anything changed.
  void show(const Node& root);
  void setHandCursor(bool hand);

 private:
  bool fillsScreen() const;
  StageView viewInPixels() const;
  void toggleFullScreen();
  void fitFrame();
  void upload(const PixelBox& area);

  SdlSubsystem video_{SDL_INIT_VIDEO};
  SdlOwned<SDL_Window> window_{nullptr, SDL_DestroyWindow};
  SdlOwned<SDL_Renderer> screen_{nullptr, SDL_DestroyRenderer};
  SdlOwned<SDL_Texture> texture_{nullptr, SDL_DestroyTexture};
  SdlOwned<SDL_Cursor> hand_{nullptr, SDL_FreeCursor};
  Renderer renderer_{1, 1};
  RealTime refitAt_ = RealTime::max();
  bool uncovered_ = false;
};

}  // namespace saporia
