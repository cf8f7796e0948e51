#pragma once

#include <string_view>
#include <vector>

#include "platform/package/package.h"

namespace brellik::pack {

/// What data-keys does to its element.
struct Motion {
  std::vector<Pose> poses;  ///< One for each frame of the timeline.
  Point largestScale;
};

/// Throws a Mistake.
Motion parseKeys(std::string_view text, Point pivot, const Symbol& timeline);

}  // namespace brellik::pack
