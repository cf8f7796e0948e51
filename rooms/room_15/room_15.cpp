// Level 15, The Office: the manager's office, and behind its keypad door the records room with the way out.

#include "rooms/rooms.h"

#include "rooms/room_15/replay.h"

namespace brellik {
namespace {

enum : ObjectId {
  ChartSketch = 3,  ///< The bars of a chart with no scale, for the light box.
  Paper,            ///< Covered in writing too small to read.
  CuttingPliers,
  Magnifier,
  PlugFuse,
  CartridgeFuse,
  BladeFuse,
  Screwdriver,
  CrankHandle,   ///< The card index's.
  LanternSlide,  ///< The second sketch, drawn on glass for the projector.
};

std::map<ObjectId, Item> items() {
  return {
      {ChartSketch, {"Sketch", "sketch_taken"}},
      {Paper, {"Paper", "paper_taken"}},
      {CuttingPliers, {"Cuttingplier", "cuttingplier_taken"}},
      {Magnifier, {"Magnifier", "magnifier_taken"}},
      {PlugFuse, {"Fuse", "fuse1_taken"}},
      {CartridgeFuse, {"Fuse", "fuse2_taken"}},
      {BladeFuse, {"Fuse", "fuse3_taken"}},
      {Screwdriver, {"Screwdriver", "screwdriver_taken"}},
      {CrankHandle, {"Handle", "handle_taken"}},
      {LanternSlide, {"Sketch", "sketch2_taken"}},
  };
}

void office(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm2", "m1zm4", "m1zm5", "m1zm6", "m1zm9", "m1zm10", "door1"}};
  room.views["zoom2"] = {.back = "main1", .clips = {"m1zm2"}};
  room.views["zoom4"] = {.back = "main1", .clips = {"m1zm4"}};
  room.views["zoom5"] = {.back = "main1", .clips = {"m1zm5"}};
  room.views["zoom6"] = {.back = "main1", .clips = {"m1zm6"}};
  room.views["zoom8"] = {.back = "main1", .sets = "num8_corrected"};
  room.views["zoom9"] = {.back = "main1", .clips = {"m1zm9"}};
  room.views["zoom10"] = {.back = "main1"};  // The reading stand's lens, close; nothing in it is wired.
  room.views["zoom11"] = {.back = "main1", .sets = "num11_corrected"};
  room.views["zoom12"] = {.back = "main1", .clips = {"m1zm12"}};

  // The stationery box plays back the pins and clips of the memo board.
  room.clip("m1zm2")
      .sequenceLock({.parts = 2,
                     .answer = {2, 1, 2, 2, 1, 1, 1, 2},
                     .flag = "num2_corrected",
                     .clue = "num11_corrected"})
      .offers("mc", ChartSketch);
  room.clip("m1zm4").hotspot({.flag = "num4_corrected"}).offers("mc", Paper);
  // The strongbox reads the chart that the sketch makes on the light box.
  room.clip("m1zm5")
      .dialLock({.answer = {6, 9, 3, 4}, .flag = "num5_corrected", .clue = "i3_hit"})
      .offers("mc", CuttingPliers);
  // The pigeonholes take back the ornaments of the photograph on the desk.
  room.clip("m1zm6")
      .dialLock({.answer = {4, 1, 1, 1, 1, 1, 1, 5, 1, 7, 7, 1},
                 .flag = "num6_corrected",
                 .clue = "num8_corrected"})
      .offers("mc", Magnifier);
  room.clip("m1zm9").socket({.view = "zoom9", .item = ChartSketch, .flag = "i3_hit"});
  // The reading stand: cut its tie, clip the paper on, and its lens shows the way through the keypad.
  room.clip("m1zm10")
      .socket({.view = "main1", .item = CuttingPliers, .flag = "i5_hit"})
      .socket({.frame = 18, .view = "main1", .item = Paper, .flag = "i4_hit"})
      .socket({.frame = 19, .view = "main1", .item = Magnifier, .flag = "i6_hit"});
  room.clip("m1zm12")
      .sequenceLock({.parts = 10, .answer = {2, 6, 8, 3, 10}, .flag = "num12_corrected", .clue = "i6_hit"})
      .bouncesTo("main1");
  room.clip("door1").opensByItself({.trigger = "num12_corrected", .flag = "num13_corrected"});
}

void recordsRoom(RoomTable& room) {
  room.views["main2"] = {.clips = {"m2zm15", "m2zm16", "m2zm17", "m2zm18", "m2zm19", "m2zm20", "door2"},
                         .loose = {{"obj1", CrankHandle}, {"obj2", BladeFuse}}};
  room.views["zoom15"] = {.back = "main2", .clips = {"m2zm15"}};
  room.views["zoom16"] = {.back = "main2", .clips = {"m2zm16"}};
  room.views["zoom17"] = {.back = "main2", .clips = {"m2zm17"}};
  room.views["zoom18"] = {.back = "main2", .clips = {"m2zm18"}};
  room.views["zoom19"] = {.back = "main2", .clips = {"m2zm19"}};
  room.views["zoom20"] = {.back = "main2", .clips = {"m2zm20"}};

  room.clip("m2zm15").hotspot({.flag = "num15_corrected"}).offers("mc", PlugFuse);
  // The projector's drawer also springs open when the projector is run again.
  room.clip("m2zm18").hotspot({.flag = "num18_corrected"}).offers("mc", CartridgeFuse);
  room.clip("m2zm17")
      .socket({.view = "zoom17", .item = CrankHandle, .flag = "i11_hit"})
      .offers("mc", LanternSlide);
  // The slide throws five clocks on the screen; the key safe's drums read their hours.
  room.clip("m2zm19")
      .socket({.view = "zoom19", .item = LanternSlide, .flag = "i12_hit"})
      .then(replayButton("qqq", 18, "num18_corrected"));
  room.clip("m2zm16")
      .dialLock({.answer = {6, 7, 9, 8, 3}, .flag = "num16_corrected", .clue = "i12_hit"})
      .offers("mc", Screwdriver);

  // The fuse box: unscrew its cover, fit each fuse to its own holder, and the door's lock has power.
  room.clip("m2zm20")
      .socket({.view = "zoom20", .item = Screwdriver, .flag = "i10_hit"})
      .slotPanel({.frame = 14,
                  .view = "zoom20",
                  .slots = {{PlugFuse, "i7_hit"}, {CartridgeFuse, "i8_hit"}, {BladeFuse, "i9_hit"}}})
      .sets("num20_corrected")
      .bouncesTo("main2");
  room.clip("door2").opensByItself({.trigger = "num20_corrected", .flag = "num22_corrected"}).exits();
}

}  // namespace

RoomTable room15() {
  RoomTable room{
      .settings = {.store = "brellik15", .dialCoins = CoinPolicy::Both, .sequenceCoins = CoinPolicy::Both},
      .items = items()};
  office(room);
  recordsRoom(room);
  return room;
}

}  // namespace brellik
