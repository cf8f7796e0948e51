#pragma once

#include <string_view>
#include <vector>

#include "platform/package/package.h"
#include "tools/pack/node.h"

namespace brellik::pack {

/// For each frame of a timeline, the first at index 0: whether something is there.
using FrameSet = std::vector<bool>;

/// The length, pace and labels of a clip, with no layers yet.
Symbol emptyTimeline(const Node& clip);

/// Reads a number, `last` or a label; throws a Mistake when the timeline has no such frame.
int parseFrame(std::string_view word, const Symbol& timeline);
/// Reads data-on.
FrameSet parseFrames(std::string_view text, const Symbol& timeline);

FrameSet common(FrameSet a, const FrameSet& b);
bool isEmpty(const FrameSet& frames);
std::vector<FrameRange> rangesOf(const FrameSet& frames);

}  // namespace brellik::pack
