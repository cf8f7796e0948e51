// Level 20, The Treasury: one vaulted strongroom at dawn, and the last room of the house. A painted fleet
// over the vault door, a casket with four dials, the treasurer's ledger, a jewelled egg that holds the vault
// key, and a lock of nine jewels beside the door.

#include "rooms/rooms.h"

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

enum : ObjectId {
  Egg = 3,  ///< Its face is the nine-tile puzzle, and it hides the vault key.
  Key,      ///< The vault door's.
};

constexpr std::uint32_t kRed = 0xFF0000;  // Both puzzles mark a picked tile in red.

std::map<ObjectId, Item> items() {
  return {
      {Egg, {.name = "Egg", .taken = "egg_taken", .window = "iner1", .spent = "key1_taken"}},
      {Key, {"Key", "key1_taken"}},
  };
}

Effect lockInput() {
  return [](Gamemc& room, Clip&) { room.enablefalse(); };
}

}  // namespace

RoomTable room20() {
  RoomTable room{.settings = laterForm("brellik20"), .items = items()};

  // The lamp over the vault door shows the jewel lock open.
  room.views["main1"] = {.clips = {"m1zm2", "m1zm3", "m1zm6"}, .mirrors = {{"lamp5", "num5_corrected"}}};
  room.views["zoom1"] = {.clips = {"m1zm1"}};
  room.views["zoom3"] = {.clips = {"m1zm3"}};
  // The ledger's page draws the egg as its maker set it, so the egg listens only once it has been read.
  room.views["zoom4"] = {.sets = "num4_corrected"};
  room.views["zoom5"] = {.clips = {"m1zm5"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};

  // The fleet over the door, in four strips; whole, it counts the casket's dials out in sails.
  room.clip("m1zm3").glidingTiles(
      {.deal = {1, 4, 3, 2}, .goal = {2, 3, 4, 1}, .flag = "num3_corrected", .glow = kRed});
  room.clip("m1zm1")
      .dialLock({.answer = {3, 5, 2, 4}, .flag = "num1_corrected", .clue = "num3_corrected"})
      .bouncesTo("main1");
  // The casket itself, shut until its dials are set, then open on the egg.
  room.clip("m1zm2")
      .stage({.frame = 1, .flags = {"num1_corrected"}, .arm = [](Gamemc&, Clip&) {}})
      .offers("mc", Egg);
  room.clip("iner1mc")
      .glidingTiles({.deal = {4, 2, 5, 3, 4, 2, 5, 3, 3},
                     .goal = {2, 3, 5, 3, 4, 3, 4, 5, 2},
                     .flag = "num42_corrected",
                     .glow = kRed,
                     .needs = "num4_corrected",
                     .locksOnSolve = true})
      .offers("mc", Key);
  // The jewel lock, pressed in the order of the crown's stones.
  room.clip("m1zm5")
      .sequenceLock({.parts = 9, .answer = {6, 4, 8, 3}, .flag = "num5_corrected"})
      .bouncesTo("main1");
  // The vault door: the key turns on frame 11, where the door waits for the jewel lock; then it swings open.
  room.clip("m1zm6")
      .socket({.view = "main1", .item = Key, .flag = "i4_hit", .pressedOnly = true})
      .onFrame(2, lockInput())
      .opensByItself({.frame = 11, .trigger = "num5_corrected", .flag = "num6_corrected"})
      .onFrame(12, lockInput())
      .exits();
  return room;
}

}  // namespace brellik
