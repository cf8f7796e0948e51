#include "tools/pack/rasteriser.h"

#include <algorithm>
#include <cmath>

#include "tools/pack/svg_renderer.h"

namespace brellik::pack {
namespace {

constexpr float kLongestSide = 4096;
constexpr float kFilterReach = 16;  ///< In units: enough for an ordinary shadow.
constexpr float kCropOverlap =
    40;  ///< In pixels: a blur fades where the canvas ends, so it ends further out.
constexpr int kMostAttempts = 5;
constexpr int kFaintestAlpha = 2;
constexpr int kSolidAlpha = 128;

bool mentions(const Drawing& drawing, std::string_view text) {
  return drawing.markup.find(text) != std::string::npos;
}

Rect grown(const Rect& box, float x, float y) {
  return {box.x - x, box.y - y, box.width + 2 * x, box.height + 2 * y};
}

Rect wholePixels(const Rect& box) {
  constexpr float kSlack = 0.01F;
  const float left = std::floor(box.x + kSlack);
  const float top = std::floor(box.y + kSlack);
  return {left, top, std::ceil(box.right() - kSlack) - left, std::ceil(box.bottom() - kSlack) - top};
}

/// A part of a drawing, drawn.
struct Canvas {
  Image image;
  Matrix toPixels;

  Rect inUnits(const Rect& pixels) const {
    return pixels.empty() ? Rect{} : toPixels.inverse().value_or(Matrix{}).apply(pixels);
  }
};

/// `grid` maps the drawing to a plane of pixels, of which the canvas is the part that covers `area`.
Canvas draw(const Drawing& drawing, const Rect& area, const Matrix& grid) {
  const Rect pixels = wholePixels(grid.apply(area));
  const Matrix toPixels = Matrix::translation(-pixels.x, -pixels.y) * grid;
  return {renderSvg(drawing.markup, toPixels, std::max(static_cast<int>(pixels.width), 1),
                    std::max(static_cast<int>(pixels.height), 1)),
          toPixels};
}

/// The drawing's scale, lowered so far that `area` fits a square of that side.
Matrix gridFor(const Drawing& drawing, const Rect& area, float side) {
  return Matrix::scaling(std::min(drawing.scale.x, side / area.width),
                         std::min(drawing.scale.y, side / area.height));
}

/// Pixels that meet the edges of the crop exactly, and so those of the stage.
Matrix gridFor(const Drawing& drawing, const Rect& crop) {
  const auto fitted = [](float scale, float length) {
    return std::clamp(std::round(scale * length), 1.0F, kLongestSide) / length;
  };
  return Matrix::scaling(fitted(drawing.scale.x, crop.width), fitted(drawing.scale.y, crop.height)) *
         Matrix::translation(-crop.x, -crop.y);
}

/// A small window on a large scene has far less paint than ink, which a rough sketch shows.
Rect narrowed(const Drawing& drawing, const Rect& reach) {
  constexpr float kSketchSide = 256;
  constexpr float kWorthSketching = 1'000'000;
  const bool large = reach.width * drawing.scale.x * reach.height * drawing.scale.y > kWorthSketching;
  if (drawing.crop || !large || !(mentions(drawing, "<clipPath") || mentions(drawing, "<mask"))) return reach;
  const Canvas sketch = draw(drawing, reach, gridFor(drawing, reach, kSketchSide));
  const Rect paint = sketch.image.boxOf(1);
  return paint.empty() ? reach : sketch.inUnits(grown(paint, 3, 3));
}

/// `reach`, moved out on each side where paint meets the edge of the canvas.
Rect widened(const Rect& reach, const Image& image, float step) {
  const Rect paint = image.boxOf(kFaintestAlpha);
  if (paint.empty()) return reach;
  const float left = paint.x == 0 ? step : 0;
  const float top = paint.y == 0 ? step : 0;
  const float right = paint.right() == image.bounds().right() ? step : 0;
  const float bottom = paint.bottom() == image.bounds().bottom() ? step : 0;
  return {reach.x - left, reach.y - top, reach.width + left + right, reach.height + top + bottom};
}

Raster trim(const Canvas& canvas, const Drawing& drawing) {
  const std::optional<Rect>& crop = drawing.crop;
  const Rect visible = crop ? wholePixels(canvas.toPixels.apply(*crop)) : grown(canvas.image.bounds(), 1, 1);
  Rect paint = canvas.image.boxOf(kFaintestAlpha).intersection(visible);
  if (paint.empty()) return {};
  // A clear margin lets an edge be smooth wherever the picture lands; a backdrop is cheaper without.
  if (!crop || !canvas.image.part(paint).isOpaque()) paint = grown(paint, 1, 1).intersection(visible);
  return {canvas.inUnits(paint), canvas.inUnits(canvas.image.boxOf(kSolidAlpha).intersection(paint)),
          canvas.image.part(paint).toWebp(drawing.compression)};
}

}  // namespace

Rect likelyReach(const Drawing& drawing, const Rect& ink) {
  if (ink.empty()) return {};
  const float filter = mentions(drawing, " filter=") ? kFilterReach : 0;
  return grown(ink, filter + 2 / drawing.scale.x, filter + 2 / drawing.scale.y);
}

Raster rasterise(const Drawing& drawing, Rect reach) {
  if (reach.empty()) return {};
  reach = narrowed(drawing, reach);
  const float overlap = mentions(drawing, "<feGaussianBlur") ? kCropOverlap : 0;
  const auto limited = [&](const Rect& area) {
    if (!drawing.crop) return area;
    return area.intersection(grown(*drawing.crop, overlap / drawing.scale.x, overlap / drawing.scale.y));
  };
  if (limited(reach).empty()) return {};

  float step = 3 * kFilterReach;
  for (int attempt = 1;; ++attempt, step *= 2) {
    const Rect area = limited(reach);
    // Rounding to whole pixels and the clear margin may each add two.
    const Canvas canvas =
        draw(drawing, area,
             drawing.crop ? gridFor(drawing, *drawing.crop) : gridFor(drawing, area, kLongestSide - 4));
    reach = widened(area, canvas.image, step);
    const Rect next = limited(reach);
    const bool settled = next.width - area.width < 1 && next.height - area.height < 1;
    if (settled || attempt == kMostAttempts) return trim(canvas, drawing);
  }
}

}  // namespace brellik::pack
