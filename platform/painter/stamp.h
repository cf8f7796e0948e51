#pragma once

#include "platform/painter/bitmap.h"

namespace brellik {

/// How a bitmap is made from a picture. Equal recipes make equal bitmaps, so caches go by them.
struct Recipe {
  std::uint64_t pictureId = 0;
  int halvings = 0;
  std::optional<Glow> glow;
  Rect glowSource;  ///< Whole pixels of the halved picture.
  int glowReach = 0;

  bool operator==(const Recipe&) const = default;

  Bitmap make(const Picture& picture) const;
};

struct Order {
  Recipe recipe;
  const Picture* picture;
};

/// Makes the bitmaps on a few threads, since a new view needs many at once.
std::vector<Bitmap> makeAll(const std::vector<Order>& orders);

/// A sprite made ready for one size of screen: a piece of a bitmap, and where it goes in pixels.
struct Stamp {
  /// `view` leads from the stage to the screen's pixels.
  Stamp(const Sprite& sprite, const Matrix& view);

  Recipe recipe;
  Rect source;
  Matrix matrix;
  Rect bounds;  ///< Whole pixels of the screen; nothing is drawn outside them.
};

/// From the stage to a screen that it is stretched to fill.
Matrix viewFilling(int width, int height);

}  // namespace brellik
