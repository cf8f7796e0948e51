#pragma once

#include "tools/pack/node.h"
#include "tools/pack/sources.h"

namespace brellik::pack {

/// Whether an element is drawn where it stands, unlike a definition or an editor's note.
bool isDrawnInPlace(std::string_view tag);
/// Throws a Mistake for an element that the rasteriser would pass over in silence.
void checkTag(std::string_view tag);
/// Throws a Mistake unless data-`key` is one that a Node keeps.
void checkDataKey(std::string_view key);
/// Whether the attribute has done its work before a Node is made, or has none to do.
bool isSpent(std::string_view attribute);
/// What `url()` in this attribute refers to.
Target targetOfAttribute(std::string_view attribute);

}  // namespace brellik::pack
