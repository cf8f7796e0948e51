#pragma once

#include "app/game.h"

namespace brellik {

/// Starts loading the shell, which runs on the game's own advert, push and social layers.
std::unique_ptr<Game> startWholeGame(Platform& platform, LevelStarter startLevel);

}  // namespace brellik
