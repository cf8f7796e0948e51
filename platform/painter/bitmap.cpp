/*
 * Decodes WebP pictures into premultiplied pixels, at full size or halved several times, and makes
 * soft glows from their alpha. Decoding lets the library do the first halving of a large picture
 * and does the others here. A glow copies the alpha of a piece into a wider field, blurs that
 * along rows and columns, and colours the result. Both hand back an empty bitmap when there is
 * nothing they can use.
 */
#include "platform/painter/bitmap.h"

#include <webp/decode.h>

#include <algorithm>
#include <bit>

namespace brellik {
namespace {

constexpr int kLargePicture = 500'000;  ///< In pixels.

/// Averages `count` values, `step` apart, over `radius` neighbours on either side.
void blurLine(float* values, int count, std::ptrdiff_t step, int radius) {
  // `sums[i]` is the total of the first i values. It makes the cost independent of the radius, and
  // lets the results overwrite the values they come from.
  std::vector<float> sums(count + 1);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * step];
  for (int i = 0; i < count; ++i) {
    const float sum = sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)];
    // Neighbours beyond either end count as 0, because the divisor stays the same. With radius 1,
    // the values 0, 3, 0 become 1, 1, 1.
    values[i * step] = sum / static_cast<float>(2 * radius + 1);
  }
}

std::uint32_t premultiplied(std::uint32_t colour, std::uint32_t alpha) {
  const auto channel = [&](int shift) { return ((colour >> shift) & 0xFF) * alpha / 0xFF << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Each pixel is the mean of four; an odd last row or column counts twice.
Bitmap halve(const Bitmap& bitmap) {
  // Every other channel is summed at once, with room between them for the carries.
  constexpr std::uint32_t kLanes = 0x00FF00FF;
  // Adds 2 to each channel's sum, so that dividing by 4 rounds to nearest: a sum of 7 gives 2. The
  // largest sum, 4 * 255 + 2 = 1022, stays clear of the next lane.
  constexpr std::uint32_t kRounding = 0x00020002;
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2, bitmap.opaque);
  for (int y = 0; y < half.height; ++y) {
    const std::uint32_t* upper = bitmap.row(2 * y);
    const std::uint32_t* lower = bitmap.row(std::min(2 * y + 1, bitmap.height - 1));
    std::uint32_t* out = half.row(y);
    for (int left = 0; left < bitmap.width; left += 2) {
      const int right = std::min(left + 1, bitmap.width - 1);
      const auto mean = [&](int shift) {
        const auto lanes = [shift](std::uint32_t pixel) { return (pixel >> shift) & kLanes; };
        const std::uint32_t sum =
            lanes(upper[left]) + lanes(upper[right]) + lanes(lower[left]) + lanes(lower[right]) + kRounding;
        return ((sum >> 2) & kLanes) << shift;
      };
      *out++ = mean(0) | mean(8);
    }
  }
  return half;
}

}  // namespace

Bitmap decode(const Picture& picture, int halvings) {
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0 ||
      WebPGetFeatures(picture.webp.data(), picture.webp.size(), &config.input) != VP8_STATUS_OK ||
      config.input.width != picture.width || config.input.height != picture.height) {
    return {};
  }
  // The decoder's own halving is a little rougher at edges, but a large picture then never exists at full
  // size.
  const bool large = picture.width * picture.height >= kLargePicture;
  // Both sides must be even, since the shift below rounds down while halve rounds up.
  const int atOnce = halvings > 0 && large && picture.width % 2 == 0 && picture.height % 2 == 0 ? 1 : 0;
  Bitmap bitmap(picture.width >> atOnce, picture.height >> atOnce, config.input.has_alpha == 0);
  config.options.use_scaling = atOnce;
  config.options.scaled_width = bitmap.width;
  config.options.scaled_height = bitmap.height;
  // The pixels are 32-bit numbers but the decoder writes bytes, so blue comes first on a
  // little-endian machine. Both modes premultiply the colours.
  config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.row(0)), bitmap.stride(), bitmap.bytes()};
  if (WebPDecode(picture.webp.data(), picture.webp.size(), &config) != VP8_STATUS_OK) return {};
  // A halving done by the decoder counts: of three, two are left.
  for (int done = atOnce; done < halvings; ++done) bitmap = halve(bitmap);
  return bitmap;
}

Bitmap glowOf(const Bitmap& bitmap, const Rect& source, const Glow& glow, int reach) {
  // Keeps the copy below within the bitmap when `source` reaches over its edge.
  const Rect piece =
      source.intersection({0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)});
  if (piece.empty()) return {};
  const int width = static_cast<int>(piece.width);
  const int height = static_cast<int>(piece.height);
  Bitmap result(width + 2 * reach, height + 2 * reach, false);

  std::vector<float> cover(result.pixels.size());
  const auto coverAt = [&](int x, int y) { return &cover[static_cast<std::size_t>(y) * result.width + x]; };
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = bitmap.row(static_cast<int>(piece.y) + y) + static_cast<int>(piece.x);
    std::transform(from, from + width, coverAt(reach, reach + y),
                   [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24); });
  }
  // Two box blurs make a soft one.
  for (const int radius : {reach / 2, reach - reach / 2}) {
    // The two radii add up to `reach`, 2 and 3 for 5, so the glow spreads no further than its
    // border. Along a column, neighbours lie one row's width apart.
    for (int y = 0; y < result.height; ++y) blurLine(coverAt(0, y), result.width, 1, radius);
    for (int x = 0; x < result.width; ++x) blurLine(coverAt(x, 0), result.height, result.width, radius);
  }
  std::transform(cover.begin(), cover.end(), result.pixels.begin(), [&](float alpha) {
    // Clamping comes before the conversion, as an alpha above 255 would spill out of its byte: 200
    // at strength 1.5 is 300 and becomes 255.
    return premultiplied(glow.colour,
                         static_cast<std::uint32_t>(std::clamp(alpha * glow.strength, 0.F, 255.F)));
  });
  return result;
}

}  // namespace brellik
