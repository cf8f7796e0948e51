// Level 11, The Conservatory: a garden porch, a potting room, a palm house and a butterfly house, and three
// hearts that open the garden doors.

#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  Stool = 3,
  StarKey,
  Ladder,
  MoonKey,
  Magnet,
  Rope,
  DropKey,
  MagnetOnRope,
  Stick,
  HammerHead,
  Hammer,
  Box,
  Screwdriver,
  LeafHeart,
  LadybirdHeart,
  ButterflyHeart,
  FirstTile,
  SecondTile,
  ThirdTile,
  BlueButterfly,
  OrangeButterfly,
};

std::map<ObjectId, Item> items() {
  return {
      {Stool, {"Stool", "stool_taken"}},
      {StarKey, {"Key", "key1_taken"}},
      {Ladder, {"Ladder", "ladder_taken"}},
      {MoonKey, {"Key", "key2_taken"}},
      {Magnet, {.name = "Magnet", .taken = "magnet_taken", .window = "iner1", .spent = "ropemagnet_taken"}},
      {Rope, {"Rope", "rope_taken"}},
      {DropKey, {"Key", "key3_taken"}},
      {MagnetOnRope, {"Magnet", "ropemagnet_taken"}},
      {Stick, {.name = "Stick", .taken = "hammerstick_taken", .window = "iner2", .spent = "hammer_taken"}},
      {HammerHead, {"Hammer head", "hammerhead_taken"}},
      {Hammer, {"Hammer", "hammer_taken"}},
      {Box, {.name = "Box", .taken = "bluebox_taken", .window = "iner3", .spent = "heart3_taken"}},
      {Screwdriver, {"Screwdriver", "screwdriver_taken"}},
      {LeafHeart, {"Heart", "heart1_taken"}},
      {LadybirdHeart, {"Heart", "heart2_taken"}},
      {ButterflyHeart, {"Heart", "heart3_taken"}},
      {FirstTile, {"Image piece", "imgpiece1_taken"}},
      {SecondTile, {"Image piece", "imgpiece2_taken"}},
      {ThirdTile, {"Image piece", "imgpiece3_taken"}},
      {BlueButterfly, {"Butterfly", "butterfly1_taken"}},
      {OrangeButterfly, {"Butterfly", "butterfly2_taken"}},
  };
}

/// A clip with nothing to do but show its last frame, and what that offers, once `flag` is set.
ClipStage shownOnce(const std::string& flag) {
  return {.flags = {flag}, .arm = [](Gamemc&, Clip&) {}};
}

void porch(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm4", "door1", "m1zm5", "m1zm1", "m1zm2"}, .loose = {{"obj1", Stool}}};
  // The almanac inside the tool cabinet orders the butterfly case's keys; the seedlings' gauge sets the seed
  // box.
  room.views["zoom3"] = {.back = "main1", .sets = "num3_corrected"};
  room.views["zoom6"] = {.back = "main1", .sets = "num6_corrected"};
  room.views["iner1"] = {.clips = {"iner1mc"}};

  // The stool reaches the birdhouse, the ladder the hanging basket.
  room.clip("m1zm4").socket({.view = "main1", .item = Stool, .flag = "i3_hit"}).offers("mc", StarKey);
  room.clip("door1").socket({.view = "main1", .item = StarKey, .flag = "i4_hit"});
  room.clip("m1zm5").socket({.view = "main1", .item = Ladder, .flag = "i5_hit"}).offers("mc", MoonKey);
  room.clip("m1zm1").socket({.view = "main1", .item = MoonKey, .flag = "i6_hit"}).offers("mc", Magnet);
  room.clip("iner1mc").socket({.view = "iner1", .item = Rope, .flag = "i8_hit"}).offers("mc", MagnetOnRope);

  // The way out: a heart in each hollow of the fanlight.
  room.clip("m1zm2")
      .slotPanel({.view = "main1",
                  .slots = {{LeafHeart, "i16_hit"}, {LadybirdHeart, "i17_hit"}, {ButterflyHeart, "i18_hit"}}})
      .exits();
}

void pottingRoom(RoomTable& room) {
  room.views["main2"] = {.clips = {"m2zm7", "door2", "m2zm8", "m2zm12", "m2zm10"},
                         .loose = {{"obj2", Ladder}, {"obj6", FirstTile}}};
  room.views["zoom10"] = {.back = "main2", .clips = {"m2zm10"}};
  room.views["zoom12"] = {.back = "main2", .clips = {"m2zm12"}};

  room.clip("m2zm7").clickOnce({.flag = "num7_corrected"}).offers("mc", Rope);
  // The rain barrel: lift its lid, then fish out the key with the magnet on its rope.
  room.clip("m2zm10")
      .hotspot({.flag = "num10_corrected"})
      .socket({.frame = 2, .view = "zoom10", .item = MagnetOnRope, .flag = "i10_hit"})
      .offers("mc", DropKey);
  room.clip("door2").socket({.view = "main2", .item = DropKey, .flag = "i9_hit"});
  room.clip("m2zm8").socket({.view = "main2", .item = Hammer, .flag = "i13_hit"}).offers("mc", Box);
  room.clip("m2zm12")
      .dialLock({.answer = {4, 2, 3, 1}, .flag = "num12_corrected", .clue = "num6_corrected"})
      .offers("mc", Screwdriver);
}

void palmHouse(RoomTable& room) {
  room.views["main3"] = {.clips = {"m3zm18", "m3zm16"},
                         .loose = {{"obj3", Stick}, {"obj7", SecondTile}},
                         .mirrors = {{"tray", "num17_corrected"}}};
  room.views["zoom16"] = {.back = "main3", .clips = {"m3zm16"}, .mirrors = {{"tray", "num17_corrected"}}};
  room.views["zoom17"] = {.back = "main3", .clips = {"m3zm17"}};
  room.views["zoom18"] = {.back = "main3", .clips = {"m3zm18"}};
  // The planting plan on the easel.
  room.views["zoom19"] = {.back = "main3", .sets = "num19_corrected"};
  room.views["iner2"] = {.clips = {"iner2mc"}};

  // The glass case: unscrew its plate; planting the tray below lifts its roof.
  room.clip("m3zm16")
      .socket({.view = "zoom16", .item = Screwdriver, .flag = "i15_hit"})
      .opensByItself({.frame = 10, .trigger = "num17_corrected", .flag = "num16_corrected"})
      .offers("mc", LeafHeart);
  // The tray's thirty cells, planted row by row as the plan shows.
  room.clip("m3zm17")
      .dialLock({.answer = {1, 1, 2, 1, 1, 1, 2, 2, 2, 3, 1, 5, 2, 1, 1,
                            3, 3, 5, 2, 1, 4, 4, 3, 5, 2, 4, 4, 1, 1, 1},
                 .flag = "num17_corrected",
                 .clue = "num19_corrected"})
      .bouncesTo("zoom16");
  // The pillar's picture, whole, counts the spots for its dials.
  room.clip("m3zm18")
      .slotPanel({.view = "zoom18",
                  .slots = {{FirstTile, "i19_hit"}, {SecondTile, "i20_hit"}, {ThirdTile, "i21_hit"}}})
      .dialLock({.frame = 2, .answer = {1, 2, 3, 4}, .flag = "num18_corrected"})
      .offers("mc", LadybirdHeart);
  room.clip("iner2mc").socket({.view = "iner2", .item = HammerHead, .flag = "i12_hit"}).offers("mc", Hammer);
}

void butterflyHouse(RoomTable& room) {
  room.views["main4"] = {.clips = {"obj11", "obj12"},
                         .loose = {{"obj4", HammerHead}, {"obj8", ThirdTile}},
                         .mirrors = {{"cabinet", "num22_corrected"}}};
  room.views["zoom22"] = {.back = "main4", .clips = {"m4zm22"}};
  room.views["iner3"] = {.clips = {"iner3mc"}};

  room.clip("m4zm22")
      .sequenceLock({.parts = 12,
                     .answer = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                     .flag = "num22_corrected",
                     .clue = "num3_corrected"})
      .bouncesTo("main4");
  room.clip("obj11").stage(shownOnce("num22_corrected")).offers("mc", BlueButterfly);
  room.clip("obj12").stage(shownOnce("num22_corrected")).offers("mc", OrangeButterfly);
  room.clip("iner3mc")
      .slotPanel({.view = "iner3", .slots = {{BlueButterfly, "i22_hit"}, {OrangeButterfly, "i23_hit"}}})
      .offers("mc", ButterflyHeart);
}

}  // namespace

RoomTable room11() {
  RoomTable room{.settings = {.store = "brellik11",
                              .dialCoins = CoinPolicy::Both,
                              .sequenceCoins = CoinPolicy::Both,
                              .spentAsGroup = true},
                 .items = items()};
  porch(room);
  pottingRoom(room);
  palmHouse(room);
  butterflyHouse(room);
  return room;
}

}  // namespace brellik
