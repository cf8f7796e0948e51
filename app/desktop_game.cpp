/*
 * Builds the devices, the platform and a game whose first package has arrived, then the window;
 * each turn rethrows a game failure before the window runs.
 */
#include "app/desktop_game.h"

namespace brellik {

DesktopGame::DesktopGame(const Options& options)
    : storage_(options.data),
      files_(options.levels),
      system_(options.levels),
      platform_({storage_, audio_, files_, system_}, options.settings),
      game_(startGameAndWait(platform_, options.level)),
      window_(platform_, options.levels / "icon.png") {}

bool DesktopGame::turn() {
  game_->throwIfFailed();
  return window_.turn();
}

}  // namespace brellik
