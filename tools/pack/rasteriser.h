#pragma once

#include "tools/pack/draft.h"

namespace brellik::pack {

/// A baked drawing. The boxes are in the drawing's units; all is empty when it leaves no paint.
struct Raster {
  Rect box;
  Rect solid;
  Bytes webp;
};

/// How far paint is likely to reach, given the box round the drawing's shapes.
Rect likelyReach(const Drawing& drawing, const Rect& ink);

/// Bakes the drawing on a canvas that starts as `reach` and grows if it must.
Raster rasterise(const Drawing& drawing, Rect reach);

}  // namespace brellik::pack
