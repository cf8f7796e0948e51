/*
 * Turns colours from text into three channels and back, and mixes them. Channels stay fractional
 * until colourText rounds them, so mixing in steps loses nothing to rounding.
 */
#include "tools/pack/colour.h"

#include <pango/pango.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tools/pack/errors.h"

namespace brellik::pack {

Colour parseColour(const std::string& text) {
  PangoColor colour;
  if (pango_color_parse(&colour, text.c_str()) == 0) throw Mistake(inQuotes(text) + " is not a plain colour");
  // Pango's channels run to 65535, and 65535 / 257 is 255.
  constexpr double kWideToByte = 257;
  return {colour.red / kWideToByte, colour.green / kWideToByte, colour.blue / kWideToByte};
}

std::string colourText(const Colour& colour) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "#";
  for (const double channel : colour) {
    // Clamping keeps both digit indexes from 0 to 15. 171 gives 10 and 11, so "ab".
    const long byte = std::lround(std::clamp(channel, 0.0, 255.0));
    text += {kDigits[byte / 16], kDigits[byte % 16]};
  }
  return text;
}

Colour mixed(const Colour& from, const Colour& to, double share) {
  return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share),
          std::lerp(from[2], to[2], share)};
}

}  // namespace brellik::pack
