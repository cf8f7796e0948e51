#pragma once

#include <map>

#include "level_contract/level.h"

namespace brellik {

struct RoomTable;

/// Every room of the game, by its level number.
std::map<int, RoomTable (*)()> allRooms();

/// The game's LevelStarter: joins a package with the rules of the room that it is for.
std::unique_ptr<Level> startLevel(Platform& platform, int level,
                                  const std::shared_ptr<const Package>& package, Clip& container,
                                  LevelHost* theParent);

}  // namespace brellik
