/*
 * Answers which frames a layer is on, with both ends of a range included, and where a label
 * stands; the first of equal labels wins.
 */
#include "platform/package/package.h"

#include <algorithm>

namespace brellik {

bool Layer::isOn(int frame) const {
  return std::any_of(frames.begin(), frames.end(),
                     [frame](FrameRange range) { return frame >= range.first && frame <= range.last; });
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
  for (const Label& candidate : labels) {
    if (candidate.name == label) return candidate.frame;
  }
  return std::nullopt;
}

}  // namespace brellik
