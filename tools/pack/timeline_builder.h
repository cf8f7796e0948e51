#pragma once

#include <span>

#include "tools/pack/place.h"

namespace brellik::pack {

/// Flattens Nodes into timelines: groups vanish, and each run of still neighbours becomes one drawing.
class TimelineBuilder {
 public:
  TimelineBuilder(const Resources& resources, Draft& draft) : resources_(resources), draft_(draft) {}

  // Each returns the index of a symbol in the draft, and throws ArtError.
  /// The timeline that stands on the stage.
  int addRoot(const Node& root);
  /// An element with data-export; its origin is where code puts it.
  int addExport(const Node& node);
  /// A timeline of one frame that holds the nodes, uncropped.
  int addHolder(std::vector<Node> nodes);

 private:
  Place outermost(const Node& node) const;
  int addTimeline(const Node& clip, Symbol timeline, const Place& place);
  void addNode(const Node& node, const Place& outer, Symbol& timeline);
  void addClip(const Node& clip, const Place& place, Symbol& timeline);
  /// Leaves out the first `skipped` children.
  void addContents(const Node& group, const Place& place, Symbol& timeline, std::size_t skipped = 0);
  void addPicture(std::span<const Node> run, const Place& place, Symbol& timeline);

  const Resources& resources_;
  Draft& draft_;
};

/// The node that has data-export: this one, or for a <use> the element used.
const Node& exportedClip(const Node& node);

}  // namespace brellik::pack
