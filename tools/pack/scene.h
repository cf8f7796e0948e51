#pragma once

#include <set>

#include "tools/pack/draft.h"

namespace brellik::pack {

/// A picture, text or touch area on show.
struct Shown {
  Layer layer;
  Pose pose;                   ///< On the stage.
  std::optional<Rect> window;  ///< Likewise.
  std::string owner;           ///< The path of the clip it lies in, with a dot before each name.
  bool touchable = false;      ///< It is part of the owner's touch area.
};

/// From the back to the front.
using Scene = std::vector<Shown>;

/// How the clips of a preview stand. A clip is meant by any end of its dotted path.
struct Staging {
  std::map<std::string, std::string> frames;  ///< "all" means every named clip of the page.
  std::vector<std::string> hidden;
};

/// Lays out a draft's timelines without playing them.
class SceneMaker {
 public:
  SceneMaker(const Draft& draft, const Staging& staging) : draft_(draft), staging_(staging) {}

  /// Throws a Mistake when no timeline under the root has that page.
  Scene page(int root, const std::string& name);
  /// A symbol by itself, all of which counts as a page.
  Scene whole(int symbol);
  /// The names given frames that have meant no clip so far.
  std::vector<std::string> unusedNames() const;

 private:
  struct Context {
    Pose pose;
    std::optional<Rect> window;
    std::string path;
    bool inPage = false;
    bool inert = false;
  };

  /// The frame of the symbol on which the page is to be seen.
  std::optional<int> frameWithPage(int symbol) const;
  int frameOf(const Layer& clip, const Context& context);
  void addClip(int symbol, int frame, const Context& outer, Scene& scene);

  const Draft& draft_;
  const Staging& staging_;
  std::string page_;
  std::set<std::string> usedNames_{"all"};
};

}  // namespace brellik::pack
