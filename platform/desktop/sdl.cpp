#include "platform/desktop/sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

namespace brellik {

Sdl::Sdl() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Room Brellik");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The first finger is the pointer; further fingers do nothing.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");

  const Hush hush;
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  // Left to itself, SDL falls back to a window that nobody can see.
  if (!started || (!hasRealDisplay() && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr)) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
}

bool Sdl::hasRealDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "dummy" && driver != "offscreen" && driver != "evdev";
}

Hush::Hush() : saved_(::dup(STDERR_FILENO)) {
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
  ::close(nowhere);
}

Hush::~Hush() {
  if (saved_ < 0) return;
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace brellik
