#include "platform/painter/stamp.h"

#include <algorithm>
#include <cmath>

namespace brellik {
namespace {

constexpr int kMostHalvings = 3;
constexpr float kFarthestGlow = 128;
/// Bilinear filtering skips pixels below half size. The excess is room for rounding.
constexpr float kHalfSize = 0.51F;

float magnification(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

Rect fromEdges(float left, float top, float right, float bottom) {
  return {left, top, right - left, bottom - top};
}

Rect roundedOut(const Rect& r) {
  return fromEdges(std::floor(r.x), std::floor(r.y), std::ceil(r.right()), std::ceil(r.bottom()));
}

Rect rounded(const Rect& r) {
  return fromEdges(std::round(r.x), std::round(r.y), std::round(r.right()), std::round(r.bottom()));
}

}  // namespace

Bitmap Recipe::make(const Picture& picture) const {
  Bitmap bitmap = decode(picture);
  for (int done = 0; done < halvings; ++done) bitmap = halve(bitmap);
  if (glow) return glowOf(bitmap, glowSource, *glow, glowReach);
  return bitmap;
}

Stamp::Stamp(const Sprite& sprite, const Matrix& view)
    : recipe{sprite.pictureId}, source(sprite.source), matrix(sprite.matrix) {
  // A glow has no detail, so the stage's resolution does for it on any screen.
  const Matrix detail = sprite.glow ? Matrix{} : view;
  for (; recipe.halvings < kMostHalvings && magnification(detail * matrix) <= kHalfSize; ++recipe.halvings) {
    source = Matrix::scaling(0.5F, 0.5F).apply(source);
    matrix = matrix * Matrix::scaling(2, 2);
  }
  if (sprite.glow) {
    const float reach = std::round(std::fmin(kFarthestGlow, sprite.glow->blur / 2 / magnification(matrix)));
    const Rect piece = roundedOut(source);
    recipe.glow = sprite.glow;
    recipe.glowSource = piece;
    recipe.glowReach = static_cast<int>(reach);
    source = {0, 0, piece.width + 2 * reach, piece.height + 2 * reach};
    matrix = matrix * Matrix::translation(piece.x - reach, piece.y - reach);
  }
  matrix = view * matrix;
  bounds =
      roundedOut(matrix.apply(source)).intersection(rounded(view.apply(sprite.window.value_or(kStageRect))));
}

Matrix viewFilling(int width, int height) {
  return Matrix::scaling(static_cast<float>(width) / kStageWidth, static_cast<float>(height) / kStageHeight);
}

}  // namespace brellik
