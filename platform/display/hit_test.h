#pragma once

#include "platform/display/clip.h"

namespace brellik {

/// The topmost, innermost named clip in `root` that a press at this point of the stage reaches, or null.
Clip* hitTest(Clip& root, Point point);

/// The box on the stage round the touch area of a clip and its visible children.
Rect touchBox(const Clip& clip);

/// Whether the boxes of two clips overlap on the stage.
inline bool hitTestObject(const Clip& one, const Clip& other) {
  return touchBox(one).overlaps(touchBox(other));
}

}  // namespace brellik
