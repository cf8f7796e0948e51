#pragma once

#include "tools/pack/draft.h"
#include "tools/pack/frames.h"
#include "tools/pack/inheritance.h"

namespace brellik::pack {

/// All that the elements above a node have decided for it.
struct Place {
  // Within the enclosing clip.
  FrameSet frames;
  std::vector<Pose> poses;  ///< One for each frame.
  std::optional<Rect> window;
  bool inert = false;
  bool onPage = false;  ///< The clip is the root or has pages.

  // From the top of the tree.
  Inheritance inheritance;
  Matrix toStage;          ///< With all keys at their largest scale, and otherwise at rest.
  bool moves = false;      ///< So toStage tells the size only.
  bool touchable = false;  ///< Pictures here are the touch area of a named clip.
  float resolution = kDefaultResolution;

  /// The place inside `node`, which stands here on `timeline`.
  Place inside(const Node& node, const Symbol& timeline, const Resources& resources) const;
  /// Starts over on the timeline of `clip`, whose inside this is.
  Place onTimeline(const Node& clip, const Symbol& timeline) const;
  /// A layer that stands here, its content in coordinates that `space` maps to the present ones.
  Layer layer(Layer::Kind kind, const Matrix& space = {}) const;
  /// Whether opacity leaves anything to see on any of its frames.
  bool shows() const;
  /// Pixels to a unit, for a bake at that resolution.
  Point scaleFor(float pixels) const;
};

/// Reads "x y width height".
Rect parseBox(std::string_view text);
/// The node's data-resolution, or else `inherited`.
float resolutionOf(const Node& node, float inherited);

}  // namespace brellik::pack
