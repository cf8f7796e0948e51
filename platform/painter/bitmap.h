#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/sprite.h"

namespace brellik {

/// Pixels as 0xAARRGGBB with premultiplied alpha, row by row. An empty one draws nothing.
struct Bitmap {
  int width = 0;
  int height = 0;
  bool opaque = false;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, bool isOpaque)
      : width(columns), height(rows), opaque(isOpaque), pixels(static_cast<std::size_t>(columns) * rows) {}

  std::uint32_t* row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
  const std::uint32_t* row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }
  int stride() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
  std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
};

/// The picture with its size halved that many times, rounding up; empty when it is damaged.
Bitmap decode(const Picture& picture, int halvings);

/// The glow of the piece `source`, with a border of `reach` pixels on every side for it to fade in.
Bitmap glowOf(const Bitmap& bitmap, const Rect& source, const Glow& glow, int reach);

}  // namespace brellik
