// An X server with no screen (Xvfb), which this process and its children then use as their display. A test works its
// pointer and keys with xdotool and reads its pixels.
#pragma once

#include <sstream>

#include "stage/drawing.h"
#include "support/child_process.h"

namespace saporia {

class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height)
      : width_(width),
        height_(height),
        server_({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -nocursor -fbdir \"$0\" -screen 0 \"$1\" 2>/dev/null",
                 directory_.path(), std::to_string(width) + "x" + std::to_string(height) + "x24"}) {
    if (!eventually([this] { return server_.output().ends_with('\n'); }))
      throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.output()))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // There is no GPU, and OpenGL in software is slow.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }

  // Runs a chain of xdotool commands, such as "mousemove 5 5 click 1".
  void xdotool(const std::string& commands) const {
    std::istringstream words("xdotool " + commands);
    ChildProcess tool({std::istream_iterator<std::string>(words), {}});
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + commands + ": " + tool.output());
  }

  // The server keeps its screen in a file, whose last bytes are the pixels.
  Bitmap picture() const {
    Bitmap bitmap{width_, height_, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * height_)};
    const auto size = static_cast<std::streamsize>(bitmap.pixels.size() * sizeof(std::uint32_t));
    std::ifstream file(directory_.path() + "/Xvfb_screen0", std::ios::binary);
    if (!file.seekg(-size, std::ios::end).read(reinterpret_cast<char*>(bitmap.pixels.data()), size)) {
      throw std::runtime_error("cannot read the virtual screen");
    }
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
    return bitmap;
  }
  // 0xRRGGBB
  std::uint32_t colourAt(int x, int y) const { return picture().pixels.at(y * width_ + x) & 0xFFFFFF; }

 private:
  int width_;
  int height_;
  TemporaryDirectory directory_;
  ChildProcess server_;
};

}  // namespace saporia
