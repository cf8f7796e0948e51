#pragma once

#include <string>

#include "tools/pack/image.h"

namespace brellik::pack {

/// Draws SVG elements, which `toPixels` places on an image of that size. Throws a Mistake.
Image renderSvg(const std::string& markup, const Matrix& toPixels, int width, int height);

/// A box round all shapes and strokes, found without drawing. It knows nothing of filters and clipping.
Rect inkOf(std::string markup);

}  // namespace brellik::pack
