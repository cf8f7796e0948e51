#pragma once

#include "platform/painter/stamp_cache.h"

namespace brellik {

/// Draws the stage in software, stretched over a bitmap of its own.
class Painter {
 public:
  /// Brings the canvas up to date, and returns the pixels that it had to paint again for that.
  Rect paint(const DrawList& list, int width, int height);
  const Bitmap& canvas() const { return canvas_; }

 private:
  StampCache<Bitmap> cache_;
  Bitmap canvas_;
  DrawList painted_;
};

}  // namespace brellik
