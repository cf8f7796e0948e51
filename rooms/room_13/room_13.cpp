// Level 13, The Kitchen: a dresser, a back door, a sink, a range and a pantry, all round one big kitchen.

#include "rooms/rooms.h"

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

enum : ObjectId {
  Star = 2,
  DoorKey,  ///< The back door's.
  Crowbar,
  TinKey,  ///< The tea tin's.
  Handle,  ///< The safe's missing handle, which the pantry grid hides.
  BlueButton,
  SkyButton,
  GreenButton,
  DrawerKey,  ///< The sink drawer's.
  RedBattery,
  GoldBattery,
  Valve,
  Bulb,
  Matchbox,
  Bowl,
  Water,
};

std::map<ObjectId, Item> items() {
  return {
      {Star, {.name = "Star", .taken = "star1_taken", .counted = true}},
      {DoorKey, {"Key", "key2_taken"}},
      {Crowbar, {"Crowbar", "crowbar_taken"}},
      {TinKey, {"Key", "key1_taken"}},
      {Handle, {"Object", "fixobj_taken"}},
      {BlueButton, {"Button", "bluebtn_taken"}},
      {SkyButton, {"Button", "skybluebtn_taken"}},
      {GreenButton, {"Button", "greenbtn_taken"}},
      {DrawerKey, {"Key", "key3_taken"}},
      {RedBattery, {"Battery", "battery1_taken"}},
      {GoldBattery, {"Battery", "battery2_taken"}},
      {Valve, {"Valve", "valve_taken"}},
      {Bulb, {"Bulb", "bulb_taken"}},
      {Matchbox, {"Matchbox", "matchbox_taken"}},
      {Bowl, {"Bowl", "bowl_taken"}},
      {Water, {"Water", "water_taken"}},
  };
}

/// The spice cabinet's code comes in three parts: the fruit picture, the plate rack and the lamp over the
/// range. Once all three have been seen, the cabinet listens to its dials.
ClipStage spiceCabinet() {
  ClipRules lock;
  lock.dialLock({.answer = {8, 6, 4}, .flag = "num7_corrected", .clue = "puzzlesolved7"});
  ClipStage stage = lock.stages().front();
  stage.arm = [arm = stage.arm](Gamemc& room, Clip& clip) {
    if (room.state().allSet({"num1_corrected", "num22_corrected", "i14_hit"}))
      room.state().set("puzzlesolved7");
    arm(room, clip);
  };
  return stage;
}

/// The pantry's tiles are turned over to the cross that the star plaque shows.
std::vector<int> cross() {
  std::vector<int> tiles(49, 1);
  for (int n = 0; n < 7; ++n) {
    tiles[n * 7 + n] = 2;
    tiles[n * 7 + 6 - n] = 2;
  }
  return tiles;
}

void dresser(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm2", "m1zm1", "m1zm3"}};
  room.views["zoom1"] = {.back = "main1", .sets = "num1_corrected"};
  room.views["zoom4"] = {.back = "main1", .clips = {"m1zm4"}};
  room.views["zoom5"] = {.back = "main1"};

  // The bread bin, by the recipe in the sink drawer.
  room.clip("m1zm2").dialLock({.answer = {4, 3, 2, 5}, .flag = "num2_corrected"}).offers("mc", TinKey);
  // One Star is enough for the plaque, which then shows the pantry's cross.
  room.clip("m1zm1").socket({.view = "main1", .item = Star, .flag = "i2_hit", .wholeStack = true});
  // The cupboard: open it, prise off the crate's lid, and the safe inside waits for its code.
  room.clip("m1zm3")
      .hotspot({.flag = "num3_corrected"})
      .socket({.frame = 15, .view = "main1", .item = Crowbar, .flag = "i4_hit"})
      .opensByItself({.frame = 62, .trigger = "num4_corrected", .flag = "puzzlesolved3"})
      .offers("mc", DoorKey);
  room.clip("m1zm4")
      .slotPanel({.view = "zoom4", .slots = {{Handle, "i6_hit"}}})
      .sequenceLock({.frame = 2,
                     .parts = 4,
                     .answer = {4, 1, 2, 3},
                     .flag = "num4_corrected",
                     .clue = "num12_corrected"})
      .bouncesTo("main1");
}

void backDoor(RoomTable& room) {
  room.views["main2"] = {.clips = {"m2zm7", "door2"}, .loose = {{"obj1", BlueButton}, {"obj2", GreenButton}}};
  room.views["zoom7"] = {.back = "main2", .clips = {"m2zm7"}};

  room.clip("m2zm7").stage(spiceCabinet()).offers("mc", Crowbar);
  room.clip("door2").socket({.view = "main2", .item = DoorKey, .flag = "i3_hit"}).exits();
}

void sink(RoomTable& room) {
  room.views["main3"] = {.clips = {"m3zm12", "m3zm13", "m3zm11"},
                         .loose = {{"obj9", GoldBattery}, {"obj3", SkyButton}, {"obj4", Valve}}};
  room.views["zoom11"] = {.back = "main3", .clips = {"m3zm11"}};
  room.views["zoom12"] = {.back = "main3", .clips = {"m3zm12"}};
  room.views["zoom13"] = {.back = "main3"};

  room.clip("m3zm11")
      .glidingTiles({.deal = {5, 2, 4, 1, 3}, .goal = {1, 2, 3, 4, 5}, .flag = "num11_corrected"})
      .offers("mc", Star);
  // The radio takes two batteries and three buttons, then plays the tune of the sink drawer's card.
  room.clip("m3zm12")
      .slotPanel({.view = "zoom12",
                  .slots = {{RedBattery, "i11_hit"},
                            {GoldBattery, "i12_hit"},
                            {BlueButton, "i7_hit"},
                            {SkyButton, "i8_hit"},
                            {GreenButton, "i9_hit"}}})
      .sequenceLock(
          {.frame = 2, .parts = 3, .answer = {1, 2, 2, 1, 3, 2, 3, 1, 3}, .flag = "num12_corrected"});
  room.clip("m3zm13").socket({.view = "main3", .item = DrawerKey, .flag = "i10_hit"});
}

void range(RoomTable& room) {
  room.views["main4"] = {.clips = {"m4zm18", "m4zm16", "m4zm19", "m4zm20"}, .loose = {{"obj5", DrawerKey}}};
  room.views["zoom16"] = {.back = "main4"};
  room.views["zoom17"] = {.back = "main4", .clips = {"m4zm17"}};
  room.views["zoom18"] = {.back = "main4", .clips = {"m4zm18"}};

  // The oven: open its door, and the warming tray waits for its padlock, whose code the kettle's steam shows.
  room.clip("m4zm18")
      .hotspot({.flag = "num18_corrected"})
      .opensByItself({.frame = 48, .trigger = "num17_corrected", .flag = "puzzlesolved18"})
      .offers("mc", Star, "star3_taken");
  room.clip("m4zm17").dialLock({.answer = {4, 3, 2, 1}, .flag = "num17_corrected"}).bouncesTo("main4");
  // The caddy's lid shows the pantry safe's code.
  room.clip("m4zm16").hotspot({.flag = "num16_corrected"});
  room.clip("m4zm19").socket({.view = "main4", .item = TinKey, .flag = "i5_hit"}).offers("mc", Bulb);
  room.clip("m4zm20").socket({.view = "main4", .item = Bulb, .flag = "i14_hit"});
}

void pantry(RoomTable& room) {
  room.views["main5"] = {.clips = {"m5zm25", "m5zm23", "m5zm24", "m5zm27"},
                         .loose = {{"obj6", Matchbox}, {"obj7", Bowl}, {"obj8", RedBattery}}};
  room.views["zoom22"] = {.back = "main5", .sets = "num22_corrected"};
  room.views["zoom24"] = {.back = "main5", .clips = {"m5zm24"}};
  room.views["zoom25"] = {.back = "main5", .clips = {"m5zm25"}};

  room.clip("m5zm25")
      .dialLock({.answer = {3, 2, 5, 4}, .flag = "num25_corrected", .clue = "num16_corrected"})
      .offers("mc", Star, "star2_taken");
  room.clip("m5zm24")
      .dialLock({.answer = cross(), .flag = "num24_corrected", .clue = "i2_hit"})
      .offers("mc", Handle);
  // The water butt's tap wants its valve, then a bowl under it.
  room.clip("m5zm23")
      .socket({.view = "main5", .item = Valve, .flag = "i13_hit"})
      .socket({.frame = 38, .view = "main5", .item = Bowl, .flag = "i16_hit"})
      .offers("mc", Water);
  // The kettle: fill it, light the ring, and its steam shows the oven padlock's code.
  room.clip("m5zm27")
      .slotPanel({.view = "main5", .slots = {{Water, "i17_hit"}}})
      .socket({.frame = 2, .view = "main5", .item = Matchbox, .flag = "i15_hit"});
}

}  // namespace

RoomTable room13() {
  RoomTable room{.settings = {.store = "brellik13",
                              .dialCoins = CoinPolicy::UngatedOnly,
                              .sequenceCoins = CoinPolicy::ClueGatedOnly},
                 .items = items()};
  dresser(room);
  backDoor(room);
  sink(room);
  range(room);
  pantry(room);
  return room;
}

}  // namespace brellik
