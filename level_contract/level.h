#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

// All that the shell and a level know of each other.

namespace brellik {

/// The shell as a level sees it: its `theParent`.
class LevelHost {
 public:
  virtual ~LevelHost() = default;

  /// A rewarding lock has opened.
  virtual void coin_fun() = 0;
  /// The player asks for this level's walkthrough.
  virtual void walkthrough_Func() = 0;
};

/// A running level. Destroying it takes it off the display and ends all that it started.
class Level {
 public:
  static constexpr std::string_view kTitleLabel = "start";
  static constexpr std::string_view kEndLabel = "end";

  virtual ~Level() = default;

  /// The room object, whose label says where the player is. While input is locked it ignores the pointer.
  virtual Clip& gameMc() = 0;
  /// Tears the level down and goes to "end", which clears its saved game.
  virtual void removel() = 0;
};

/// Puts a loaded package into `container` and starts its room; `theParent` is null when the level runs by
/// itself. Throws PackageError or ArtworkError when the package is not the one for that level.
using LevelStarter = std::function<std::unique_ptr<Level>(Platform& platform, int level,
                                                          const std::shared_ptr<const Package>& package,
                                                          Clip& container, LevelHost* theParent)>;

inline std::string levelPackageFile(int level) { return "Room-Brellik-" + std::to_string(level) + ".pack"; }

}  // namespace brellik
