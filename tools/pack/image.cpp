/*
 * Keeps pictures as premultiplied pixels in a Cairo surface, and converts them from and to WebP.
 * Decoding writes straight into the surface's memory, and the scans read that same memory row by
 * row. For encoding, the pixels are copied out with their colour divided by alpha, and the
 * compressed pieces are gathered in one buffer. The finished bytes then get an id and a size as a
 * picture of the package.
 */
#include "tools/pack/image.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <array>

#include "platform/package/package_file.h"
#include "tools/pack/errors.h"

namespace brellik::pack {
namespace {

constexpr float kQuality = 80;
/// Lossy opacity: a fifth less a package, and no stage pixel moves by more than 3 of 255.
constexpr int kAlphaQuality = 75;
constexpr int kEffort = 5;  ///< The next takes five times as long, for 3% less.
constexpr float kSmallQuality = 72;
constexpr int kSmallAlphaQuality = 71;  // 24 levels of opacity.

// The shift binds tighter than the mask. Channels run from blue at 0 to alpha at 3, so channel 2
// of 0x80402010 is 0x40.
int channelOf(std::uint32_t pixel, int channel) { return static_cast<int>(pixel >> 8 * channel & 255); }
int alphaOf(std::uint32_t pixel) { return channelOf(pixel, 3); }

/// The sums of blue, green, red and alpha over a pixel and its neighbours.
std::array<int, 4> sumAround(const std::vector<std::span<std::uint32_t>>& rows, int x, int y) {
  constexpr int kRadius = 3;
  std::array<int, 4> sums{};
  // Takes in up to 7 by 7 pixels, fewer at the edges, where the window is cut off.
  for (int v = std::max(y - kRadius, 0); v <= y + kRadius && v < std::ssize(rows); ++v) {
    for (int u = std::max(x - kRadius, 0); u <= x + kRadius && u < std::ssize(rows[v]); ++u) {
      for (int channel = 0; channel < 4; ++channel) sums[channel] += channelOf(rows[v][u], channel);
    }
  }
  return sums;
}

/// A faint pixel's colour is mostly rounding noise once divided by its alpha, and noise is dear to store. So
/// it takes the colour of its neighbourhood, as far as that makes no difference to the eye.
std::uint32_t unpremultiplied(const std::vector<std::span<std::uint32_t>>& rows, int x, int y) {
  const std::uint32_t pixel = rows[y][x];
  const int alpha = alphaOf(pixel);
  // A clear pixel has no colour to recover, and an opaque one is the same in both forms.
  if (alpha == 0 || alpha == 255) return pixel;
  const std::array<int, 4> sums = sumAround(rows, x, y);
  // How far the colour may move, which grows as the pixel fades: 51 at alpha 10, but 2 at alpha
  // 200. Once multiplied by alpha again, that is at most 2 of 255.
  const int play = 2 * 255 / alpha;
  auto result = static_cast<std::uint32_t>(alpha) << 24;
  for (int channel = 0; channel < 3; ++channel) {
    // Half of alpha is added to round to the nearest: a channel of 3 at alpha 10 gives (765 + 5) /
    // 10 = 77.
    const int exact = (channelOf(pixel, channel) * 255 + alpha / 2) / alpha;
    // The sums are premultiplied, so this is a mean in which faint neighbours weigh little. The
    // sum of alpha is above zero, because the pixel itself is part of it.
    const int calm = std::clamp(sums[channel] * 255 / sums[3], exact - play, exact + play);
    // The upper bound can pass 255, which would spill into the next channel. Below zero it cannot
    // go.
    result |= static_cast<std::uint32_t>(std::min(calm, 255)) << 8 * channel;
  }
  return result;
}

// The encoder calls this once for each piece of output, in order; returning 1 tells it to go on.
int append(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
  auto& bytes = *static_cast<Bytes*>(picture->custom_ptr);
  bytes.insert(bytes.end(), data, data + size);
  return 1;
}

}  // namespace

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  // Cairo returns a surface in an error state rather than null, so the status has to be asked for.
  if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) throw Mistake("the picture is too large");
}

Image Image::fromWebp(const Bytes& webp) {
  WebPDecoderConfig config;
  WebPInitDecoderConfig(&config);
  // The size is needed before decoding, to make a surface that the decoder can fill.
  WebPGetFeatures(webp.data(), webp.size(), &config.input);
  Image image(config.input.width, config.input.height);
  const int stride = cairo_image_surface_get_stride(image.surface());
  // Premultiplied, with blue first in memory: the layout of Cairo's ARGB32 on a little-endian
  // machine.
  config.output.colorspace = MODE_bgrA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {cairo_image_surface_get_data(image.surface()), stride,
                          static_cast<std::size_t>(stride) * image.height()};
  if (WebPDecode(webp.data(), webp.size(), &config) != VP8_STATUS_OK) throw Mistake("a picture is damaged");
  // Cairo must be told that its pixels were changed without it, or it may go on using what it had
  // kept of them.
  cairo_surface_mark_dirty(image.surface());
  return image;
}

std::span<std::uint32_t> Image::row(int y) const {
  // Rows may be padded, so the stride is asked for and not worked out from the width. Its wide
  // type keeps the product with `y` from overflowing an int. The span is valid only while the
  // image lives.
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) + y * stride),
          static_cast<std::size_t>(width())};
}

Rect Image::boxOf(int leastAlpha) const {
  const auto counts = [&](std::uint32_t pixel) { return alphaOf(pixel) >= leastAlpha; };
  Rect box;
  for (int y = 0; y < height(); ++y) {
    const std::span<std::uint32_t> pixels = row(y);
    const auto first = std::find_if(pixels.begin(), pixels.end(), counts);
    if (first == pixels.end()) continue;
    // The base of a reverse iterator lies one past the pixel it found. If pixels 3 to 6 count,
    // `first` is at 3 and `end` at 7, which makes a width of 4.
    const auto end = std::find_if(pixels.rbegin(), pixels.rend(), counts).base();
    box = box.united({static_cast<float>(first - pixels.begin()), static_cast<float>(y),
                      static_cast<float>(end - first), 1});
  }
  return box;
}

bool Image::isOpaque() const {
  for (int y = 0; y < height(); ++y) {
    for (const std::uint32_t pixel : row(y)) {
      if (alphaOf(pixel) < 255) return false;
    }
  }
  return true;
}

Image Image::part(const Rect& box) const {
  Image copy(static_cast<int>(box.width), static_cast<int>(box.height));
  const Pen copier = copy.pen();
  // Shifted so that the corner of the box lands on the copy's own corner. Cairo paints nothing
  // beyond the source's edges, so whatever reaches outside stays clear.
  cairo_set_source_surface(copier.get(), surface(), -box.x, -box.y);
  cairo_paint(copier.get());
  return copy;
}

Bytes Image::toWebp(Compression compression) const {
  std::vector<std::span<std::uint32_t>> rows(height());
  for (int y = 0; y < height(); ++y) rows[y] = row(y);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height(); ++y) {
    // Neighbours are read from the surface and results go to a separate list, so no pixel is
    // worked out from one already changed.
    for (int x = 0; x < std::ssize(rows[y]); ++x) pixels.push_back(unpremultiplied(rows, x, y));
  }
  WebPConfig config;
  WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kQuality);
  config.method = kEffort;
  config.sns_strength = 80;    // Spend the bits on smooth light, where blocks would show.
  config.alpha_filtering = 2;  // Try every predictor.
  config.alpha_quality = kAlphaQuality;
  if (compression == Compression::Small) {
    config.quality = kSmallQuality;
    config.alpha_quality = kSmallAlphaQuality;
  }

  // The encoder leaves out the alpha plane of an opaque picture by itself.
  Bytes webp;
  WebPPicture picture;
  WebPPictureInit(&picture);
  // Frees what the encoder allocates in the picture, also when the code below throws. The pixels
  // stay with their vector, which must outlive the encoding.
  const Owned<WebPPicture, WebPPictureFree> planes(&picture);
  picture.use_argb = 1;
  // The copied pixels have no padding between rows, so the stride is the width, counted in pixels
  // and not in bytes.
  picture.width = picture.argb_stride = width();
  picture.height = height();
  picture.argb = pixels.data();
  picture.writer = append;
  picture.custom_ptr = &webp;
  if (WebPEncode(&config, &picture) == 0) throw Mistake("the picture cannot be compressed");
  return webp;
}

void Image::writePng(const Path& path) const {
  if (cairo_surface_write_to_png(surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(path.string() + ": cannot write this file");
  }
}

Picture pictureOf(Bytes webp) {
  Picture picture{.webp = std::move(webp)};
  // Hashes the compressed bytes, so equal files get equal ids. It reads them from the picture, as
  // the parameter has been moved from.
  picture.id = contentHash(picture.webp);
  WebPGetInfo(picture.webp.data(), picture.webp.size(), &picture.width, &picture.height);
  return picture;
}

}  // namespace brellik::pack
