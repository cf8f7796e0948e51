#include "app/rooms.h"

#include "platform/package/package_file.h"
#include "room_engine/gamemc.h"
#include "rooms/rooms.h"

namespace brellik {

std::map<int, RoomTable (*)()> allRooms() {
  return {
      {7, room07},   // The Nursery
      {8, room08},   // The Clockmaker's Study
      {10, room10},  // The Washrooms
      {11, room11},  // The Conservatory
      {12, room12},  // The Guest Suite
      {13, room13},  // The Kitchen
      {14, room14},  // The Artist's Attic
  };
}

std::unique_ptr<Level> startLevel(Platform& platform, int level,
                                  const std::shared_ptr<const Package>& package, Clip& container,
                                  LevelHost* theParent) {
  const auto rooms = allRooms();
  const auto room = rooms.find(level);
  const std::string number = std::to_string(level);
  if (room == rooms.end()) throw PackageError("there is no level " + number);
  if (package->name != (level < 10 ? "room_0" : "room_") + number) {
    throw PackageError("it is not the package of level " + number);
  }
  return std::make_unique<Gamemc>(platform, level, room->second(), package, container, theParent);
}

}  // namespace brellik
