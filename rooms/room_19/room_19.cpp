// Level 19, The Radio Room: an operator's room at night, round the valve set on his desk. Everything in it
// sits in the one room: the strongbox behind the warning plate leads to the door; the relay board, the
// spares cabinet and the aerial are a side branch of their own.

#include "room_engine/gamemc.h"
#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  Wire = 3,  ///< The red jumper wire.
  Screwdriver,
  Book,        ///< The operator's log, with his Morse table.
  AerialLead,  ///< The second wire, a lead with clips.
};

std::map<ObjectId, Item> items() {
  return {
      {Wire, {"Wire", "wire_taken"}},
      {Screwdriver, {"Screwdriver", "screwdriver_taken"}},
      {Book, {.name = "Book", .taken = "stick3_taken", .window = "iner1"}},
      {AerialLead, {"Wire", "wire2_taken"}},
  };
}

/// Input stays locked while an item goes in, from the first frame of its animation to the next stop.
ClipRules& locksWhileFitting(ClipRules& rules) {
  return rules.onFrame(2, [](Gamemc& game, Clip&) { game.enablefalse(); });
}

}  // namespace

RoomTable room19() {
  RoomTable room{.settings = laterForm("brellik19"), .items = items()};

  // The strongbox's drums are armed before the spares cabinet's keypad, so on entering the room the keypad is
  // the active lock there; the drums are worked in their close-up.
  room.views["main1"] = {.clips = {"m1zm1", "m1zm2", "m1zm3", "m1zm4", "m1zm5"},
                         .loose = {{"obj1", Wire}, {"obj2", Screwdriver}}};
  room.views["zoom3"] = {.clips = {"m1zm3"}};
  room.views["zoom4"] = {.clips = {"m1zm4"}};
  // The open strongbox's card, up close: its own close-up sends the player back to the room.
  room.views["zoom5"] = {};
  room.views["zoom6"] = {.clips = {"m1zm6"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};

  // The desk drawer holds the log, which is read as often as the player likes.
  room.clip("m1zm2").clickOnce({.flag = "num2_corrected"}).offers("mc", Book);
  room.clip("iner1mc").clueReader({.flag = "Clue1_saw", .readings = {{}}});

  // The warning plate comes off with the screwdriver, in the room itself; behind it the strongbox opens on
  // the log's message, whose drums then read 4 1 4 4. Opened in its close-up, it keeps the log and sends the
  // player back to the room.
  const Effect backToTheRoom = [](Gamemc& game, Clip&) {
    if (game.label() != "zoom3") return;
    game.inventory().visiblefalse(Book);
    game.clip().gotoAndStop("main1");
  };
  locksWhileFitting(room.clip("m1zm3"))
      .socket({.view = "main1", .item = Screwdriver, .flag = "i4_hit", .pressedOnly = true})
      .dialLock({.frame = 47, .answer = {5, 2, 5, 5}, .flag = "num3_corrected", .clue = "Clue1_saw"})
      .then(backToTheRoom);

  // The card in the strongbox opens the door.
  room.clip("m1zm6")
      .sequenceLock({.parts = 9,
                     .answer = {8, 8, 8, 8, 8, 8, 8, 8},
                     .flag = "num6_corrected",
                     .clue = "num3_corrected"})
      .exits();

  // The side branch: the jumper mends the relay board, whose lamps show the way through the cabinet's keypad;
  // the lead inside joins the aerial to the set, which needs nothing more.
  locksWhileFitting(room.clip("m1zm1"))
      .socket({.view = "main1", .item = Wire, .flag = "i3_hit", .pressedOnly = true});
  room.clip("m1zm4")
      .sequenceLock({.parts = 9, .answer = {1, 6, 7, 8}, .flag = "num4_corrected", .clue = "i3_hit"})
      .offers("mc", AerialLead);
  locksWhileFitting(room.clip("m1zm5"))
      .socket({.view = "main1", .item = AerialLead, .flag = "i6_hit", .pressedOnly = true});
  return room;
}

}  // namespace brellik
