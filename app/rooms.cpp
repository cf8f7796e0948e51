/*
 * Ties each level number to the function that makes its room's rules, and starts a level by
 * joining those rules to a loaded package. Both the number and the package's name are checked
 * before the room is built.
 */
#include "app/rooms.h"

#include "platform/package/package_file.h"
#include "room_engine/gamemc.h"
#include "rooms/rooms.h"

namespace brellik {

std::map<int, RoomTable (*)()> allRooms() {
  // One room a line, so that rooms added side by side never clash.
  // clang-format off
  return {
      {7, room07},
      {8, room08},
      {9, room09},
      {10, room10},
      {11, room11},
      {12, room12},
      {13, room13},
      {14, room14},
      {15, room15},
      {16, room16},
      {17, room17},
      {18, room18},
      {19, room19},
      {20, room20},
  };
  // clang-format on
}

std::unique_ptr<Level> startLevel(Platform& platform, int level,
                                  const std::shared_ptr<const Package>& package, Clip& container,
                                  LevelHost* theParent) {
  // Kept in a local because the iterator below points into it.
  const auto rooms = allRooms();
  const auto room = rooms.find(level);
  const std::string number = std::to_string(level);
  if (room == rooms.end()) throw PackageError("there is no level " + number);
  // Level 7 needs the name "room_07" and level 12 needs "room_12".
  if (package->name != (level < 10 ? "room_0" : "room_") + number) {
    throw PackageError("it is not the package of level " + number);
  }
  return std::make_unique<Gamemc>(platform, level, room->second(), package, container, theParent);
}

}  // namespace brellik
