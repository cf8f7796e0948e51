#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace brellik {

/// A named clip as a player finds it.
struct ClipOnShow {
  std::string path;  ///< Instance names joined by dots; unnamed clips are left out.
  int frame = 1;
  int frames = 1;
  Rect box;                 ///< Round its touch area, on the stage.
  std::optional<Point> at;  ///< As pressPoint gives it.
  std::optional<std::string> text;

  bool operator==(const ClipOnShow&) const = default;
};

/// Every named clip on show below `top`, parents first, leaving out `except` and all in it.
std::vector<ClipOnShow> clipsOnShow(const Clip& top, const Clip* except = nullptr);

/// A whole-numbered point of the stage where a press reaches the clip: near its middle, and on the clip
/// itself rather than on a named child if there is such a point. None when no press reaches it.
std::optional<Point> pressPoint(const Clip& clip);

}  // namespace brellik
