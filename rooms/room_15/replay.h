#pragma once

#include <string>

#include "room_engine/clip_rules.h"

namespace brellik {

/// A button on a clip's last frame that plays the clip's ending again, from `from`, as often as it is tapped.
/// The first tap also sets `flag`, which something elsewhere in the room waits for.
Effect replayButton(const std::string& child, int from, const std::string& flag);

}  // namespace brellik
