#include "platform/painter/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/painter/cairo_surface.h"

namespace brellik {
namespace {

void clipTo(cairo_t* context, const Rect& rect) {
  cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
  cairo_clip(context);
}

/// Round every sprite that came, went, changed or lost its place in the order.
Rect changedPixels(const DrawList& before, const DrawList& after, const Matrix& view) {
  Rect changed;
  const auto add = [&](const Sprite& sprite) { changed = changed.united(Stamp(sprite, view).bounds); };
  auto old = before.begin();
  for (const Sprite& sprite : after) {
    const auto kept = std::find(old, before.end(), sprite);
    if (kept == before.end()) {
      add(sprite);
    } else {
      std::for_each(old, kept, add);
      old = kept + 1;
    }
  }
  std::for_each(old, before.end(), add);
  return changed;
}

/// Takes the rounding out of a matrix that maps pixel to pixel, so that the picture is copied, not filtered.
Matrix exact(const Matrix& m) {
  const auto snap = [](float value, float slack) {
    return std::abs(value - std::round(value)) < slack ? std::round(value) : value;
  };
  constexpr float kScaleSlack = 1e-5F;
  constexpr float kPixelSlack = 0.01F;
  return {snap(m.a, kScaleSlack), snap(m.b, kScaleSlack),  snap(m.c, kScaleSlack),
          snap(m.d, kScaleSlack), snap(m.tx, kPixelSlack), snap(m.ty, kPixelSlack)};
}

// Each sprite gets a context of its own, because one that has met an error never draws again.
void draw(const CairoSurface& canvas, const Rect& area, const Stamp& stamp, const Bitmap& bitmap,
          float alpha) {
  const CairoContext owner = contextOn(canvas);
  cairo_t* const context = owner.get();
  clipTo(context, area);
  const Matrix m = exact(stamp.matrix);
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(context, &matrix);
  // Upright edges fall on whole pixels, which leaves no seams between neighbours and needs no mask.
  if (m.b == 0 && m.c == 0) cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  clipTo(context, stamp.source);
  cairo_set_source_surface(context, surfaceOver(bitmap).get(), 0, 0);
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) return;
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(context, alpha);
}

}  // namespace

Rect Painter::paint(const DrawList& list, int width, int height) {
  const Matrix view = viewFilling(width, height);
  Rect changed{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (width == canvas_.width && height == canvas_.height) {
    changed = changed.intersection(changedPixels(painted_, list, view));
  } else {
    canvas_ = Bitmap(width, height, true);
  }
  painted_ = list;
  if (changed.empty()) return changed;

  const CairoSurface canvas = surfaceOver(canvas_);
  const CairoContext black = contextOn(canvas);
  clipTo(black.get(), changed);
  cairo_paint(black.get());
  const auto keep = [](Bitmap made) { return made; };
  cache_.drawFrame(list, view, keep, [&](const Stamp& stamp, const Bitmap& bitmap, float alpha) {
    const Rect area = stamp.bounds.intersection(changed);
    if (!area.empty() && !bitmap.pixels.empty()) draw(canvas, area, stamp, bitmap, alpha);
  });
  return changed;
}

}  // namespace brellik
