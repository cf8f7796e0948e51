#pragma once

#include "room_engine/room_table.h"

namespace brellik {

RoomTable room09();
RoomTable room10();

}  // namespace brellik
