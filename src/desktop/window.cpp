#include "desktop/window.h"

#include <stdexcept>

namespace saporia {
namespace {

constexpr double kLargestFrame = 1.5;  // times the stage; a larger window stretches the frame
// A new frame size means rasterising everything again, so it waits until the window has stopped changing.
constexpr std::chrono::milliseconds kSettlingTime{250};

template <class T>
T* checked(T* made, const std::string& what) {
  if (!made) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
  return made;
}

// With no display SDL falls back on a driver that shows nothing; that counts only if it was asked for.
bool hasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// The whole display; or the size of the stage in its middle, less on a small one. The window is given this place
// even in full screen, where a display without a window manager would not resize it.
SDL_Rect placeOn(int display, bool fullScreen) {
  const PixelBox stage = PixelBox::nearest(kStageBox);
  SDL_Rect room{0, 0, stage.width, stage.height};
  (fullScreen ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(display, &room);
  if (fullScreen) return room;
  const double scale = std::min({1.0, room.w / kStageBox.width, room.h / kStageBox.height});
  const int width = PixelBox::snap(stage.width * scale), height = PixelBox::snap(stage.height * scale);
  return {room.x + (room.w - width) / 2, room.y + (room.h - height) / 2, width, height};
}

// With no GPU, X11 offers OpenGL in software, which shows a frame at many times the cost of a plain copy.
bool openGlIsEmulated() {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !SDL_GL_GetCurrentContext()) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
  return name && std::string_view(name).starts_with("llvmpipe");
}

bool isAltEnter(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat || !(event.key.keysym.mod & KMOD_ALT)) return false;
  return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER;
}

}  // namespace

Window::Window(bool fullScreen) {
  if (!video_ || !hasDisplay()) throw std::runtime_error("there is no display to open a window on");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_StopTextInput();

  const SDL_Rect place = placeOn(0, fullScreen);
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(checked(SDL_CreateWindow("Saporia", place.x, place.y, place.w, place.h, flags | SDL_WINDOW_HIDDEN),
                        "open a window"));
  SDL_SetWindowMinimumSize(window_.get(), 320, 192);
  screen_.reset(checked(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window"));
  if (openGlIsEmulated()) {
    screen_.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    screen_.reset(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE), "draw in the window"));
  }
  SDL_ShowWindow(window_.get());
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  fitFrame();
}

StageView Window::view() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {{1.0 * width, 1.0 * height}, fillsScreen()};
}

StageView Window::viewInPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(screen_.get(), &width, &height);
  return {{1.0 * width, 1.0 * height}, fillsScreen()};
}

bool Window::fillsScreen() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN; }

void Window::setIcon(const Bitmap& icon) {
  // SDL wants the colours apart from their opacity.
  std::vector<std::uint32_t> pixels(icon.pixels);
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xFF) continue;
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFFU) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  const SdlOwned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                                         icon.width * 4, SDL_PIXELFORMAT_ARGB8888),
                                      SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::handle(const SDL_Event& event) {
  if (isAltEnter(event)) {
    toggleFullScreen();
  } else if (event.type == SDL_RENDER_DEVICE_RESET) {
    texture_.reset();
    fitFrame();
  } else if (event.type == SDL_WINDOWEVENT) {
    uncovered_ = true;
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refitAt_ = RealClock::now() + kSettlingTime;
  }
}

void Window::toggleFullScreen() {
  SDL_Window* window = window_.get();
  const bool entering = !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  const SDL_Rect place = placeOn(SDL_GetWindowDisplayIndex(window), entering);
  if (!entering) SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, place.w, place.h);
  SDL_SetWindowPosition(window, place.x, place.y);
  if (entering) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The stage's place changes even where the window's size does not.
  refitAt_ = RealClock::now() + kSettlingTime;
  uncovered_ = true;
}

void Window::fitFrame() {
  refitAt_ = RealTime::max();
  const Rect area = viewInPixels().area();
  // Even sides put the middle of the stage, and so a background's edges, on whole pixels.
  const auto side = [](double pixels, double ofStage) {
    return std::clamp(PixelBox::snap(pixels) / 2 * 2, 2, PixelBox::snap(ofStage * kLargestFrame));
  };
  const int width = side(area.width, kStageBox.width), height = side(area.height, kStageBox.height);
  if (texture_ && width == renderer_.width() && height == renderer_.height()) return;

  renderer_ = Renderer(width, height);
  texture_.reset(
      checked(SDL_CreateTexture(screen_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height),
              "make the window's texture"));
}

void Window::upload(const PixelBox& area) {
  const SDL_Rect part{area.x, area.y, area.width, area.height};
  const int width = renderer_.width();
  SDL_UpdateTexture(texture_.get(), &part, &renderer_.pixels()[area.y * width + area.x], width * 4);
}

void Window::show(const Node& root) {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
  if (RealClock::now() >= refitAt_) fitFrame();
  if (!renderer_.draw(root) && !uncovered_) return;
  uncovered_ = false;
  for (const PixelBox& area : renderer_.damage()) upload(area);
  const PixelBox area = PixelBox::nearest(viewInPixels().area());
  const SDL_Rect place{area.x, area.y, area.width, area.height};
  SDL_SetRenderDrawColor(screen_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(screen_.get());
  SDL_RenderCopy(screen_.get(), texture_.get(), nullptr, &place);
  SDL_RenderPresent(screen_.get());
}

void Window::setHandCursor(bool hand) {
  SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace saporia
