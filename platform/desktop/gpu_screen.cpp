/*
 * Draws the stage with an accelerated SDL renderer, if the machine seems to have a GPU. Each frame
 * is cleared and redrawn in full: the stamp cache calls upload to turn a bitmap into a texture,
 * and draw to put a stamp on the window. Colours are premultiplied by alpha throughout, so the
 * blend mode, the fading and the textures have to agree.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/desktop/screen.h"
#include "platform/painter/stamp_cache.h"

namespace brellik {
namespace {

// The result is source + target * (1 - alpha). Half-covering red over white gives 0.5 + 1 * 0.5 =
// 1 in red and 0 + 1 * 0.5 = 0.5 in green.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A driver named in the hint decides alone, before the display or any device is looked at.
bool mayHaveGpu() {
  if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(chosen) != "software";
  if (!Sdl::hasRealDisplay()) return false;
  // With none of these, Linux still offers OpenGL, but emulated: slower and far larger than the painter.
  const auto exists = [](const char* device) {
    std::error_code ignored;
    return std::filesystem::exists(device, ignored);
  };
  return std::string_view(SDL_GetPlatform()) != "Linux" || exists("/dev/dri") || exists("/dev/nvidia0") ||
         exists("/dev/dxg");
}

class GpuScreen final : public Screen {
 public:
  explicit GpuScreen(SdlPointer<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

  // `whole` makes no difference, as nothing is kept from the last frame.
  void show(const DrawList& list, bool /*whole*/) override {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // Undoes the clip that the last stamp of the previous frame left behind.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
    cache_.drawFrame(
        list, viewFilling(width, height), [this](const Bitmap& bitmap) { return upload(bitmap); },
        [this](const Stamp& stamp, const Texture& texture, float alpha) { draw(stamp, texture, alpha); });
    SDL_RenderPresent(renderer_.get());
  }

 private:
  struct Texture {
    SdlPointer<SDL_Texture> handle;
    float width;
    float height;
  };

  Texture upload(const Bitmap& bitmap) const {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (texture) {
      SDL_UpdateTexture(texture.get(), nullptr, bitmap.row(0), bitmap.stride());
      SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // The handle is null if the texture could not be made; draw then skips the stamp.
    return {std::move(texture), static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  }

  void draw(const Stamp& stamp, const Texture& texture, float alpha) {
    if (!texture.handle || stamp.bounds.empty()) return;

    // An alpha of 0.5 gives 127.5, rounded to 128; anything above 1 counts as 1. The colour
    // channels fade along with alpha because they are premultiplied.
    const auto fade = static_cast<Uint8>(std::lround(std::fmin(alpha, 1) * SDL_ALPHA_OPAQUE));
    const auto corner = [&](float x, float y) {
      const Point at = stamp.matrix.apply(Point{x, y});
      // Texture coordinates run from 0 to 1: x = 64 in a texture 256 wide is 0.25.
      return SDL_Vertex{{at.x, at.y}, {fade, fade, fade, fade}, {x / texture.width, y / texture.height}};
    };
    const Rect& piece = stamp.source;
    const std::array corners{corner(piece.x, piece.y), corner(piece.right(), piece.y),
                             corner(piece.right(), piece.bottom()), corner(piece.x, piece.bottom())};
    // Two triangles that share the diagonal from corner 0 to corner 2 make up the piece.
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    const SDL_Rect bounds = pixelsOf(stamp.bounds);
    SDL_RenderSetClipRect(renderer_.get(), &bounds);
    SDL_RenderGeometry(renderer_.get(), texture.handle.get(), corners.data(), corners.size(),
                       kTriangles.data(), kTriangles.size());
  }

  // Declared before the cache, so that the textures are destroyed while their renderer still
  // exists.
  SdlPointer<SDL_Renderer> renderer_;
  StampCache<Texture> cache_;
};

}  // namespace

std::unique_ptr<Screen> openGpuScreen(SDL_Window& window) {
  if (!mayHaveGpu()) return nullptr;
  SdlPointer<SDL_Renderer> renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Not every renderer supports a custom blend mode; one that refuses it is given up here, and the
  // caller gets null.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend()) != 0) return nullptr;
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  return std::make_unique<GpuScreen>(std::move(renderer));
}

}  // namespace brellik
