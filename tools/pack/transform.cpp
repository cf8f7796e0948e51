/*
 * Converts between SVG transform lists and Matrix values, and has small helpers to build and
 * measure matrices. parseTransform cuts the text into single steps and multiplies them from left
 * to right, so the last one listed acts on a point first.
 */
#include "tools/pack/transform.h"

#include <cmath>
#include <numbers>

#include "tools/pack/errors.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

std::optional<Matrix> step(std::string_view name, std::string_view list) {
  std::vector<float> v;
  // Separators are optional where a sign parts the numbers: "10-5" gives 10 and -5.
  while (!(list = trimmed(list, kBlanksAndCommas)).empty()) {
    const std::optional<double> value = takeNumber(list);
    if (!value) return std::nullopt;
    v.push_back(static_cast<float>(*value));
  }
  const std::size_t count = v.size();
  if (name == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && count == 1) return Matrix::translation(v[0], 0);
  if (name == "translate" && count == 2) return Matrix::translation(v[0], v[1]);
  // With one number, front and back are the same, so scale(2) scales both axes by 2.
  if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v.front(), v.back());
  if (name == "skewX" && count == 1) return skewing(v[0], 0);
  if (name == "skewY" && count == 1) return skewing(0, v[0]);
  if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
  if (name == "rotate" && count == 3) {
    // Read from the right: the centre goes to the origin, the turn happens, the centre goes back.
    return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
  }
  return std::nullopt;
}

}  // namespace

Matrix parseTransform(std::string_view text) {
  Matrix matrix;
  for (const std::string& part : split(text, ")")) {
    const auto [name, list] = cut(part, '(');
    // After the split at ")", a comma between two steps is left at the front of the next name.
    const std::optional<Matrix> next = step(trimmed(name, kBlanksAndCommas), list);
    if (!next) throw Mistake("bad transform " + inQuotes(text));
    matrix = matrix * *next;
  }
  return matrix;
}

std::string transformAttribute(const Matrix& matrix) {
  if (matrix == Matrix{}) return {};
  std::string list;
  for (const float value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}) {
    list += formatted(value) + ' ';
  }
  // The space after the last number becomes the closing bracket.
  list.back() = ')';
  return " transform=" + inQuotes("matrix(" + list);
}

Matrix skewing(float degreesX, float degreesY) {
  constexpr float kRadians = std::numbers::pi_v<float> / 180;
  return {1, std::tan(degreesY * kRadians), std::tan(degreesX * kRadians), 1, 0, 0};
}

Matrix withoutShift(Matrix matrix) {
  matrix.tx = matrix.ty = 0;
  return matrix;
}

Point stretchOf(const Matrix& matrix) {
  // A step of 1 along x ends at (a, b), so a = 3 and b = 4 give a stretch of 5.
  return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

}  // namespace brellik::pack
