/*
 * Shows a draw list without a GPU: a painter renders it to a canvas in memory, then the changed
 * area is converted to the window surface's pixel format and sent to the window.
 */
#include "platform/desktop/screen.h"
#include "platform/painter/painter.h"

namespace brellik {
namespace {

class SoftwareScreen final : public Screen {
 public:
  explicit SoftwareScreen(SDL_Window& window) : window_(window) {}

  void show(const DrawList& list, bool whole) override {
    // Fetched for each show, since a resize makes SDL's earlier surface invalid.
    SDL_Surface* const surface = SDL_GetWindowSurface(&window_);
    if (surface == nullptr) return;
    const Rect changed = painter_.paint(list, surface->w, surface->h);
    if (changed.empty() && !whole) return;

    const SDL_Rect area = whole ? SDL_Rect{0, 0, surface->w, surface->h} : pixelsOf(changed);
    const Bitmap& canvas = painter_.canvas();
    // The address of the area's top left pixel. The pitch is in bytes and may exceed the visible
    // row: at (10, 2), with a pitch of 3200 and 4 bytes a pixel, it is 2 * 3200 + 10 * 4 = 6440
    // bytes in.
    std::uint8_t* const target = static_cast<std::uint8_t*>(surface->pixels) +
                                 std::ptrdiff_t{area.y} * surface->pitch +
                                 std::ptrdiff_t{area.x} * surface->format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, canvas.row(area.y) + area.x, canvas.stride(),
                      surface->format->format, target, surface->pitch);
    SDL_UpdateWindowSurfaceRects(&window_, &area, 1);
  }

 private:
  SDL_Window& window_;
  Painter painter_;
};

}  // namespace

std::unique_ptr<Screen> openSoftwareScreen(SDL_Window& window) {
  // Otherwise SDL would pass the window's pixels through the very OpenGL that is not there.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftwareScreen>(window);
}

}  // namespace brellik
