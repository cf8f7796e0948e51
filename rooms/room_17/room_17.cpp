// Level 17, The Workshop: a bench room, a store room with the yard door, a machine shop and the stores at
// its far end. Three bulbs light the light box, four wheels move the trolley, and a key from the time
// switch opens the yard door.

#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  Bulb = 2,
  Wheel,
  CabinetKey,  ///< The drawer cabinet's, from the locker on the bench wall.
  ReleaseKey,  ///< The door release's, from the toolbox.
  BoxKey,      ///< The lockbox's, wired to the rod.
  CuttingPlier,
  YardKey,  ///< The way out, from the time switch.
  Rod,
};

std::map<ObjectId, Item> items() {
  return {
      {Bulb, {.name = "Bulb", .taken = "bulb1_taken", .counted = true}},
      {Wheel, {.name = "Wheel", .taken = "wheel1_taken", .counted = true}},
      {CabinetKey, {"Key", "key1_taken"}},
      {ReleaseKey, {"Key", "key2_taken"}},
      {BoxKey, {"Key", "rodkey_taken"}},
      {CuttingPlier, {"CuttingPlier", "plier_taken"}},
      {YardKey, {"Key", "key3_taken"}},
      {Rod, {.name = "Rod", .taken = "rod_taken", .window = "iner1", .spent = "rodkey_taken"}},
  };
}

void benchRoom(RoomTable& room) {
  // The door release has a small copy here, which shows its key once it has turned. While the toolbox is shut
  // the way to its catch lies over the catch alone, and the rest of the box takes the press that opens it.
  room.views["main1"] = {.clips = {"m1zm3", "m1zm4", "m1zm5", "door1", "m1zm6"},
                         .loose = {{"obj1", Bulb}},
                         .mirrors = {{"release", "i5_hit"}, {"catch", "num6_corrected"}}};
  room.views["zoom1"] = {.clips = {"m1zm1"}};
  room.views["zoom2"] = {};  // The oil cans, whose heights set the door release.
  room.views["zoom3"] = {.clips = {"m1zm3"}};
  room.views["zoom4"] = {.clips = {"m1zm4"}};
  room.views["zoom5"] = {.clips = {"m1zm5"}};
  // A look at the toolbox's catch undoes it; the box is opened, and its key taken, on the bench.
  room.views["zoom6"] = {.sets = "num6_corrected"};

  // The door release: four sliders as high as the oil cans stand, then its key; it opens the door.
  room.clip("m1zm1")
      .dialLock({.answer = {3, 2, 1, 4}, .flag = "num1_corrected"})
      .socket({.frame = 4, .view = "zoom1", .item = ReleaseKey, .flag = "i5_hit"})
      .bouncesTo("main1");
  room.clip("door1").opensByItself({.trigger = "i5_hit", .flag = "puzzlesolved1"});

  room.clip("m1zm6").clickOnce({.flag = "num6_corrected"}).offers("mc", ReleaseKey);
  // The tool safe follows the tool rack in the store room.
  room.clip("m1zm3")
      .sequenceLock({.parts = 4, .answer = {1, 4, 2, 1, 3, 4, 2, 3}, .flag = "num3_corrected"})
      .offers("mc", Wheel, "wheel1_taken");
  // The parts cabinet counts what the lit light box shows, and listens only once it is lit.
  room.clip("m1zm4")
      .dialLock({.answer = {6, 4, 10}, .flag = "num4_corrected", .clue = "i2_hit"})
      .offers("mc", Wheel, "wheel2_taken");
  // The locker counts the crates stacked at the far end of the stores.
  room.clip("m1zm5").dialLock({.answer = {5, 4, 5, 2}, .flag = "num5_corrected"}).offers("mc", CabinetKey);
}

void storeRoom(RoomTable& room) {
  room.views["main2"] = {.clips = {"m2zm8", "m2zm12", "door2", "m2zm9", "m2zm13", "m2zm11"}};
  room.views["zoom8"] = {.clips = {"m2zm8"}};
  room.views["zoom11"] = {.clips = {"m2zm11"}};

  room.clip("m2zm8")
      .socket({.view = "zoom8", .item = CabinetKey, .flag = "i4_hit"})
      .offers("mc", Wheel, "wheel3_taken");
  room.clip("m2zm12").hotspot({.flag = "num12_corrected"}).offers("mc", Bulb, "bulb2_taken");
  room.clip("m2zm9")
      .socket({.view = "main2", .item = BoxKey, .flag = "i6_hit", .pressedOnly = true})
      .offers("mc", Bulb, "bulb3_taken");
  // Three bulbs at once light the box, and what lies on its glass.
  room.clip("m2zm13").socket(
      {.view = "main2", .item = Bulb, .flag = "i2_hit", .count = 3, .pressedOnly = true});
  // The plier drawer reads the compressor's gauges.
  room.clip("m2zm11")
      .dialLock({.answer = {6, 3, 2, 4}, .flag = "num11_corrected"})
      .offers("mc", CuttingPlier);
  // The yard door. Any socket of the room will take its key.
  room.clip("door2").socket({.view = "main2", .item = YardKey, .flag = "i8_hit"}).exits();
}

void machineShop(RoomTable& room) {
  room.views["main3"] = {.clips = {"m3zm15", "m3zm19", "m3zm16"}, .loose = {{"obj2", Rod}}};
  room.views["zoom15"] = {.clips = {"m3zm15"}};
  // Behind the trolley: the stopwatches, which the time switch listens for once they have been seen.
  room.views["zoom17"] = {.sets = "num17_corrected"};
  room.views["zoom18"] = {};  // The compressor's gauges.
  room.views["zoom19"] = {.clips = {"m3zm19"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};

  // The keypad follows the four strokes chalked in the stores, one after another.
  room.clip("m3zm15")
      .sequenceLock({.parts = 9,
                     .answer = {7, 8, 9, 6, 3, 1, 2, 3, 6, 9, 7, 4, 1, 2, 3, 9, 8, 7, 4, 1},
                     .flag = "num15_corrected"})
      .offers("mc", Wheel, "wheel4_taken");
  room.clip("m3zm19")
      .dialLock({.answer = {11, 9, 6, 5}, .flag = "num19_corrected", .clue = "num17_corrected"})
      .offers("mc", YardKey);
  // On its four wheels the trolley rolls aside, uncovering the hatch of zoom17.
  room.clip("m3zm16").socket({.view = "main3", .item = Wheel, .flag = "i3_hit", .count = 4});
  room.clip("iner1mc").socket({.view = "iner1", .item = CuttingPlier, .flag = "i7_hit"}).offers("mc", BoxKey);
}

/// The far end of the stores holds only clues: the stacked crates and the chalk board.
void farStores(RoomTable& room) { room.views["main4"] = {}; }

}  // namespace

RoomTable room17() {
  RoomTable room{.settings = {.store = "brellik17",
                              .dialCoins = CoinPolicy::UngatedOnly,
                              .sequenceCoins = CoinPolicy::Both,
                              .backs = {{1, "main1"},
                                        {7, "main2"},
                                        {15, "main3"},
                                        {22, "main4"},
                                        {24, "main6"},
                                        {26, "main7"},
                                        {31, "main1"}}},
                 .items = items()};
  benchRoom(room);
  storeRoom(room);
  machineShop(room);
  farStores(room);
  return room;
}

}  // namespace brellik
