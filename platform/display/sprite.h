#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/package/package.h"

namespace brellik {

/// An outer glow: the picture's outline, blurred and tinted, drawn behind it.
struct Glow {
  std::uint32_t colour = 0xFFFFFF;  ///< 0xRRGGBB
  float blur = 25;                  ///< Width of the blur in stage pixels; it reaches half as far outwards.
  float strength = 2;               ///< Multiplies the blurred opacity.

  bool operator==(const Glow&) const = default;
};

/// All that a back end has to be able to draw: a piece of a picture, transformed.
struct Sprite {
  const Picture* picture = nullptr;  ///< Valid until the platform's next input or tick.
  std::uint64_t pictureId = 0;       ///< Lets an old list be compared after its pictures have gone.
  Rect source;                       ///< In the picture's pixels.
  Matrix matrix;                     ///< From the picture's pixels to the stage.
  float alpha = 1;
  std::optional<Rect> window;  ///< On the stage; nothing is drawn outside it.
  std::optional<Glow> glow;    ///< When set, this sprite is the picture's glow alone.

  bool operator==(const Sprite&) const = default;
};

/// The stage from back to front. While the list stays equal there is nothing to draw.
using DrawList = std::vector<Sprite>;

}  // namespace brellik
