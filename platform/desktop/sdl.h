#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace brellik {

struct SdlDeleter {
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename Object>
using SdlPointer = std::unique_ptr<Object, SdlDeleter>;

/// Keeps SDL running with a display. It must outlive everything else that uses SDL.
class Sdl {
 public:
  /// Throws std::runtime_error when there is no display.
  Sdl();
  Sdl(const Sdl&) = delete;
  Sdl& operator=(const Sdl&) = delete;
  ~Sdl() { SDL_Quit(); }

  /// False with the drivers that only pretend to have one.
  static bool hasRealDisplay();
};

/// Drops what is written to stderr while it lives: system libraries chatter there as SDL tries each in turn.
class Hush {
 public:
  Hush();
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush();

 private:
  int saved_;
};

}  // namespace brellik
