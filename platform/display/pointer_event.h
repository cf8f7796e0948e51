#pragma once

#include <functional>

#include "platform/geometry.h"

namespace brellik {

class Clip;

enum class Pointer {
  Press,  ///< It goes down on an object.
  Tap,    ///< It goes down and up on the same object.
  Over,
  Out,
};

struct PointerEvent {
  Clip& target;         ///< The innermost named clip under the pointer.
  Clip& currentTarget;  ///< The clip whose handler is running: the target or one of its ancestors.
  Point position;       ///< On the stage.
};

using PointerHandler = std::function<void(const PointerEvent&)>;

}  // namespace brellik
