#pragma once

#include "platform/display/clip.h"
#include "platform/display/sprite.h"

namespace brellik {

/// What `root` shows, leaving out all that is hidden or off the stage.
DrawList drawListOf(const Clip& root);

}  // namespace brellik
