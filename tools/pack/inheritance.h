#pragma once

#include "tools/pack/resources.h"

namespace brellik::pack {

/// What a picture owes to the groups above it, which are gone by the time it is baked.
class Inheritance {
 public:
  /// Goes one level down, into the coordinates of `node`.
  void enter(const Node& node, const Resources& resources);
  /// Fill, stroke, font and the like.
  const Attributes& attributes() const { return attributes_; }
  /// The markup inside all the attributes, filters, masks and clip paths that bear on it.
  std::string wrap(std::string markup) const;

 private:
  struct Effect {
    std::string attributes;
    Matrix toOwner;      ///< From the present coordinates to those of the group that has the effect.
    bool anywhereAlike;  ///< A shift makes no difference, so copies can share one picture.
  };

  Attributes attributes_;
  std::vector<Effect> effects_;  ///< From the outside in.
};

}  // namespace brellik::pack
