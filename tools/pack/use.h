#pragma once

#include "tools/pack/node.h"

namespace brellik::pack {

/// Turns a <use> into a group that stands where the <use> puts its element.
void placeUse(Node& use);

/// Makes one thing of a placed <use> and its only child. What makes a clip goes down to the element used, so
/// that the clip's origin lies after both transforms; what places it on a timeline stays outside.
void joinUse(Node& use);

}  // namespace brellik::pack
