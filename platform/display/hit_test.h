#pragma once

#include <vector>

#include "platform/display/clip.h"

namespace brellik {

/// A box, at any angle, in which presses go to one clip.
struct TouchRegion {
  Clip* target;
  Rect bounds;       ///< Round it on the stage, less what a window cuts away.
  Matrix fromStage;  ///< To the coordinates of `box`.
  Rect box;
};

/// Where presses go, from the front to the back. It holds until the display tree changes.
using TouchMap = std::vector<TouchRegion>;

TouchMap touchMapOf(Clip& root);
Clip* hitTest(const TouchMap& map, Point point);

/// The topmost, innermost named clip in `root` that a press at this point of the stage reaches, or null.
inline Clip* hitTest(Clip& root, Point point) { return hitTest(touchMapOf(root), point); }

/// Whether the clip is `ancestor` or lies somewhere in it; false for none.
bool isInside(const Clip* clip, const Clip& ancestor);

/// The box on the stage round the touch area of a clip and its visible children.
Rect touchBox(const Clip& clip);

/// Whether the boxes of two clips overlap on the stage.
inline bool hitTestObject(const Clip& one, const Clip& other) {
  return touchBox(one).overlaps(touchBox(other));
}

}  // namespace brellik
