#pragma once

#include <string_view>
#include <vector>

#include "platform/package/package.h"

namespace brellik {

/// The glyphs of a text, each with its box in the field's coordinates. Lines end at '\n' and at the field's
/// width.
std::vector<Glyph> layOutText(std::string_view text, const Font& font, const Layer& field);

}  // namespace brellik
