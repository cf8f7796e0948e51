/*
 * Declares the builders that each return, by value, the table of a room's views, clip rules and
 * items.
 */
#pragma once

#include "room_engine/room_table.h"

namespace brellik {

RoomTable room07();
RoomTable room08();
RoomTable room09();
RoomTable room10();
RoomTable room11();
RoomTable room12();
RoomTable room13();
RoomTable room14();
RoomTable room15();
RoomTable room16();
RoomTable room17();
RoomTable room18();
RoomTable room20();
RoomTable room19();

}  // namespace brellik
