#pragma once

#include "tools/pack/draft.h"

namespace brellik::pack {

constexpr std::string_view kDefaultFamily = "Comfortaa";

/// Throws a Mistake unless the family is one of the game's and is installed: a missing one would be replaced
/// without a word.
void requireFamily(const std::string& family);

struct BakedFont {
  Font font;  ///< Its picture's index is yet to be set.
  Picture atlas;
};

BakedFont bakeFont(const Lettering& lettering);

}  // namespace brellik::pack
