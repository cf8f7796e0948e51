#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace brellik::pack {

/// Reads an SVG transform list; throws a Mistake.
Matrix parseTransform(std::string_view text);
/// ` transform="..."`, or nothing for the identity.
std::string transformAttribute(const Matrix& matrix);

Matrix skewing(float degreesX, float degreesY);
Matrix withoutShift(Matrix matrix);
/// How much longer the matrix makes a step along x, and one along y.
Point stretchOf(const Matrix& matrix);

}  // namespace brellik::pack
