#pragma once

#include <optional>

namespace brellik {

constexpr float kStageWidth = 800;
constexpr float kStageHeight = 480;

struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const Rect&) const = default;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
  Rect intersection(const Rect& other) const;
  /// The smallest rectangle round both; an empty one adds nothing.
  Rect united(const Rect& other) const;
};

constexpr Rect kStageRect{0, 0, kStageWidth, kStageHeight};

/// An affine transform, with the six numbers in SVG's order.
struct Matrix {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  bool operator==(const Matrix&) const = default;

  static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  /// Clockwise on the screen.
  static Matrix rotation(float degrees);

  /// Applies `inner` first, then this.
  Matrix operator*(const Matrix& inner) const;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The axis-aligned box round the transformed rectangle.
  Rect apply(const Rect& rect) const;
  /// None when the transform flattens the plane.
  std::optional<Matrix> inverse() const;
};

}  // namespace brellik
