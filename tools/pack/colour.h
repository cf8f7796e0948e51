#pragma once

#include <array>
#include <string>

namespace brellik::pack {

/// Red, green and blue, each from 0 to 255.
using Colour = std::array<double, 3>;

/// Reads `#rgb`, `#rrggbb` or a colour's name; throws a Mistake.
Colour parseColour(const std::string& text);
std::string colourText(const Colour& colour);
Colour mixed(const Colour& from, const Colour& to, double share);

}  // namespace brellik::pack
