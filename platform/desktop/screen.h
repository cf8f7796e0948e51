#pragma once

#include <memory>

#include "platform/desktop/sdl.h"
#include "platform/display/sprite.h"

namespace brellik {

/// One way of getting the stage into a window, stretched to fill it.
class Screen {
 public:
  virtual ~Screen() = default;

  /// `whole` says that the window has lost what it showed.
  virtual void show(const DrawList& list, bool whole) = 0;
};

/// Null when there is no GPU to draw with. SDL_RENDER_DRIVER=software or =opengl settles the question.
std::unique_ptr<Screen> openGpuScreen(SDL_Window& window);
std::unique_ptr<Screen> openSoftwareScreen(SDL_Window& window);

inline SDL_Rect pixelsOf(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
          static_cast<int>(r.height)};
}

}  // namespace brellik
