/*
 * Works out how a sprite gets onto the screen: which reduced or glowing bitmap it needs, and the
 * matrix and bounds that place it. A Stamp's constructor does the arithmetic and leaves a Recipe;
 * makeAll runs Recipe::make for a list of those, shared out among threads. Whenever the
 * constructor changes the source, it changes the matrix to match, so the sprite keeps its place.
 */
#include "platform/painter/stamp.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

namespace brellik {
namespace {

/// Each may hold a whole picture at full size, so more would cost too much memory.
constexpr std::size_t kMostThreads = 3;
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

// Rounds edges, not sizes, so neighbours still touch: 0 to 10.4 and 10.4 to 20 meet at 10.
Rect rounded(const Rect& r) {
  return fromEdges(std::round(r.x), std::round(r.y), std::round(r.right()), std::round(r.bottom()));
}

}  // namespace

Bitmap Recipe::make(const Picture& picture) const {
  Bitmap bitmap = decode(picture, halvings);
  if (glow) return glowOf(bitmap, glowSource, *glow, glowReach);
  return bitmap;
}

std::vector<Bitmap> makeAll(const std::vector<Order>& orders) {
  std::vector<Bitmap> made(orders.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < orders.size(); i = next++)
      made[i] = orders[i].recipe.make(*orders[i].picture);
  };
  // Declared last: if work() throws, the futures wait for their threads before `made` and `next`
  // go.
  std::vector<std::future<void>> helpers;
  while (helpers.size() + 1 < std::min(orders.size(), kMostThreads)) helpers.push_back(std::async(work));
  work();
  for (std::future<void>& helper : helpers) helper.get();
  return made;
}

Stamp::Stamp(const Sprite& sprite, const Matrix& view)
    : recipe{sprite.pictureId}, source(sprite.source), matrix(sprite.matrix) {
  // A glow has no detail, so the stage's resolution does for it on any screen.
  const Matrix detail = sprite.glow ? Matrix{} : view;
  // At magnification 0.2 this halves twice, by way of 0.4 to 0.8.
  for (; recipe.halvings < kMostHalvings && magnification(detail * matrix) <= kHalfSize; ++recipe.halvings) {
    source = Matrix::scaling(0.5F, 0.5F).apply(source);
    matrix = matrix * Matrix::scaling(2, 2);
  }
  // Nothing in here depends on the view, so a glow's recipe stays equal when the screen changes
  // size.
  if (sprite.glow) {
    // Half the blur, in pixels of the halved picture. At magnification 0 the quotient is infinite
    // or NaN, and fmin then gives the limit.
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
