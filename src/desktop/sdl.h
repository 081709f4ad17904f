// Ownership of SDL's subsystems and objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace saporia {

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(T*)>;

// Keeps a subsystem running, if it could be started. The last one to go shuts SDL down.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  explicit operator bool() const { return flag_ != 0; }

 private:
  Uint32 flag_;
};

}  // namespace saporia
