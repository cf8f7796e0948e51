/*
 * Rectangle and affine arithmetic for placing, clipping and hit testing. Rectangles without area
 * count as empty, and matrices combine so that the right-hand one acts first.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brellik {

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  const Rect shared{left, top, std::min(right(), other.right()) - left,
                    std::min(bottom(), other.bottom()) - top};
  // Rectangles that lie apart would give a negative size: spans 0 to 10 and 20 to 30 leave a width
  // of -10. All such results become the same empty rectangle.
  return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const float left = std::min(x, other.x);
  const float top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  // The inner shift is itself turned and scaled by this matrix before this one's own shift is
  // added.
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Rect Matrix::apply(const Rect& rect) const {
  // An affine transform keeps the centre in the centre, so only the extents need working out.
  // Turned by 90 degrees, a box of 10 by 4 becomes 4 by 10.
  const Point centre = apply(rect.centre());
  const float width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const float height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
  const float determinant = a * d - b * c;
  // The determinant is the factor by which areas grow, so a very small scale also counts as flat:
  // 0.00003 both ways gives 9e-10.
  if (std::abs(determinant) < 1e-9F) return std::nullopt;
  const Matrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
  // Undoes the steps in reverse: first the shift, then the linear part.
  return linear * translation(-tx, -ty);
}

}  // namespace brellik
