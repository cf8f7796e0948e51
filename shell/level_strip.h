#pragma once

#include "shell/context.h"

namespace brellik::shell {

/// The paging of level select: three pages of six slots, side by side on a strip.
class LevelStrip {
 public:
  explicit LevelStrip(const Context& shell) : shell_(shell) {}

  /// Arms the page buttons and shows the page that holds the level.
  void enter(int level);
  Clip& slot(int level) const { return strip().at("S" + std::to_string(level)); }

 private:
  Clip& strip() const { return shell_.root.at("comm.commonlevel"); }
  void turn(int by);
  void showButtons() const;

  const Context& shell_;
  int page_ = 0;  ///< The page that the strip is on, or on its way to.
};

}  // namespace brellik::shell
