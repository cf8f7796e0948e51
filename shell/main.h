#pragma once

#include "platform/services/push.h"
#include "shell/game_page.h"
#include "shell/level_select.h"

namespace brellik::shell {

struct Services {
  Adverts& adverts;
  Push& push;
  Social& social;
};

/// The application round the levels. It only joins the shell's pieces to each other.
class Main {
 public:
  /// `root` is the root clip of the shell's package, on its first frame. It must be removed before this
  /// object goes, since its scripts and handlers lead here.
  Main(Platform& platform, Clip& root, Services services, LevelStarter startLevel);
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;
  ~Main();

  /// Null when no level is loaded.
  Level* level() const { return gamePage_.level(); }

 private:
  Progress progress_;
  Context shell_;
  Music music_;
  Presence presence_;
  Advertising advertising_;
  Sharing sharing_;
  EarnPanel earnPanel_;
  LevelSelect levelSelect_;
  GamePage gamePage_;
};

}  // namespace brellik::shell
