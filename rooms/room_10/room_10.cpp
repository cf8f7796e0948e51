// Level 10, The Washrooms: a cloakroom, a laundry and a bathroom, each with a door to the next.

#include "rooms/rooms.h"

namespace brellik {
namespace {

// Past this frame the clip sets Clue3_saw, which the dial lock of m2zm7 takes as its clue. It has
// to stay above 72, the frame at which the towel goes in, or the clue would count as seen before
// the towel is washed.
constexpr int kTowelReadable =
    132;  ///< The frame of iner3 from which the washed towel's pictures can be read.

// The values run on from 3 without gaps, and the flags of the sockets follow them: Tissue is 4 and
// goes with i4_hit, Bolt is 31 and goes with i31_hit. A name put in the middle would shift the
// values after it while the flag strings stayed as they are, so add new items at the end.
enum : ObjectId {
  RedScrewdriver = 3,
  Tissue,
  PlungerCup,
  Shaft,
  Plunger,
  TapHandle,
  DoorKey,
  CupboardHandle,
  Scissors,
  Bucket,
  Sachet,
  Wheel,
  Towel,
  Water,
  OpenSachet,
  StraightPipe,
  ElbowPipe,
  StarSpray,
  MoonSpray,
  DropSpray,
  HotValve,
  ColdValve,
  CluePaper,
  YellowScrewdriver,
  ShowerFilter,
  ChestKey,
  Toolbox,
  Spanner,
  Bolt,
};

// Where an item has a `spent` flag, it is the `taken` flag of what its own window yields:
// PlungerCup names stick_taken, which belongs to the Plunger offered in iner1. Water and CluePaper
// have a window but no `spent` flag; the locks of m2zm8 and m3zm12 remove them instead.
std::map<ObjectId, Item> items() {
  return {
      {RedScrewdriver, {"Screwdriver", "screwdriver_taken"}},
      {Tissue, {"Tissue", "tissue_taken"}},
      {PlungerCup,
       {.name = "Plunger part", .taken = "rubber_taken", .window = "iner1", .spent = "stick_taken"}},
      {Shaft, {"Pipe", "pipe_taken"}},
      {Plunger, {"Plunger", "stick_taken"}},
      {TapHandle, {"Handle", "bluehandle_taken"}},
      {DoorKey, {"Key", "key1_taken"}},
      {CupboardHandle, {"Handle", "handle_taken"}},
      {Scissors, {"Scissor", "scissor_taken"}},
      {Bucket, {"Bucket", "bucket_taken"}},
      {Sachet,
       {.name = "Detergent", .taken = "detergent_taken", .window = "iner2", .spent = "detergent2_taken"}},
      {Wheel, {"Wheel", "wheel_taken"}},
      {Towel, {"Towel", "towel_taken"}},
      {Water, {.name = "Water", .taken = "water_taken", .window = "iner3"}},
      {OpenSachet, {"Detergent", "detergent2_taken"}},
      {StraightPipe, {"Pipe", "pipe1_taken"}},
      {ElbowPipe, {"Pipe", "pipe2_taken"}},
      {StarSpray, {"Spray", "spray1_taken"}},
      {MoonSpray, {"Spray", "spray2_taken"}},
      {DropSpray, {"Spray", "spray3_taken"}},
      {HotValve, {"Valve", "valve1_taken"}},
      {ColdValve, {"Valve", "valve2_taken"}},
      {CluePaper, {.name = "Cluepaper", .taken = "cluepaper_taken", .window = "iner4"}},
      {YellowScrewdriver, {"Screwdriver", "screwdriver2_taken"}},
      {ShowerFilter, {"Shower filter", "showerplate_taken"}},
      {ChestKey, {"Key", "key2_taken"}},
      {Toolbox, {.name = "Toolbox", .taken = "toolbox_taken", .window = "iner5", .spent = "spanner_taken"}},
      {Spanner, {"Spanner", "spanner_taken"}},
      {Bolt, {"Bolt", "bolt_taken"}},
  };
}

// Two threads meet at the basin. The tap handle lies loose in main1, while the plunger takes the
// red screwdriver, the shaft behind the vent and the plunger cup's window. The basin then gives
// the key to door1.
void cloakroom(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm4", "m1zm1", "m1zm2", "door1", "m1zm6", "m1zm5"},
                         .loose = {{"rub", PlungerCup}, {"m1zm3", TapHandle}}};
  room.views["zoom1"] = {.back = "main1", .clips = {"m1zm1"}};
  room.views["zoom2"] = {.back = "main1", .clips = {"m1zm2"}};
  // This view has no clips to work; its use is to set the flag that m1zm2's lock names as its
  // clue.
  room.views["zoom3"] = {.back = "main1", .sets = "num3_corrected"};
  room.views["zoom4"] = {.back = "main1", .clips = {"m1zm4"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};

  // The print of the bottles opens the shell box, whose tissue wipes the mirror, which opens the cabinet.
  room.clip("m1zm2")
      .dialLock({.answer = {4, 5, 6, 2, 3, 7}, .flag = "num2_corrected", .clue = "num3_corrected"})
      .offers("mc", Tissue);
  // The hotspot belongs to frame 2, so the child qqq comes into play once the tissue has been
  // used.
  room.clip("m1zm4")
      .socket({.view = "main1", .item = Tissue, .flag = "i4_hit"})
      .hotspot({.frame = 2, .child = "qqq", .flag = "num4_corrected"});
  // Unlike m1zm2, this lock names no clue flag, so its answer isn't tied to the mirror's
  // num4_corrected.
  room.clip("m1zm1")
      .dialLock({.answer = {8, 4, 9, 10}, .flag = "num1_corrected"})
      .offers("mc", RedScrewdriver);

  // The vent hides the plunger's shaft.
  room.clip("m1zm6").socket({.view = "main1", .item = RedScrewdriver, .flag = "i3_hit"}).offers("mc", Shaft);
  // The shaft is used inside the plunger cup's own window, so the cup must be in hand first.
  room.clip("iner1mc").socket({.view = "iner1", .item = Shaft, .flag = "i6_hit"}).offers("mc", Plunger);

  // The basin: fit the handle, run the tap, work the plunger.
  room.clip("m1zm5")
      .socket({.view = "main1", .item = TapHandle, .flag = "i8_hit"})
      .hotspot({.frame = 2, .child = "sss", .flag = "num5_corrected"})
      .socket({.frame = 24, .view = "main1", .item = Plunger, .flag = "i7_hit"})
      .offers("mc", DoorKey);
  room.clip("door1").socket({.view = "main1", .item = DoorKey, .flag = "i9_hit"});
}

// The wheel and the towel both come from the cupboard. The wheel leads to the water, whose window
// washes the towel, and the towel leads through m2zm7 and m2zm8 to the two pipes for the heater.
void laundry(RoomTable& room) {
  room.views["main2"] = {
      .clips = {"m2zm9", "m2zm10", "heater", "m2zm7", "m2zm8", "door2"},
      .loose = {{"obj1", CupboardHandle}, {"obj2", Scissors}, {"obj3", Bucket}, {"obj4", Sachet}}};
  room.views["zoom7"] = {.back = "main2", .clips = {"m2zm7"}};
  room.views["zoom8"] = {.back = "main2", .clips = {"m2zm8"}};
  room.views["iner2"] = {.clips = {"iner2mc"}};
  room.views["iner3"] = {.clips = {"iner3mc"}};

  // The cupboard's wheel works the standpipe, and its towel, once washed, shows the cabinet's answer.
  room.clip("m2zm9")
      .socket({.view = "main2", .item = CupboardHandle, .flag = "i10_hit"})
      .offers("mc", Wheel)
      .offers("mc2", Towel);
  // The stages go by frame: bucket first, wheel at 2, tap at 3. The water is offered after all
  // three.
  room.clip("m2zm10")
      .socket({.view = "main2", .item = Bucket, .flag = "i12_hit"})
      .socket({.frame = 2, .view = "main2", .item = Wheel, .flag = "i14_hit"})
      .hotspot({.frame = 3, .child = "aaa", .flag = "num10_corrected"})
      .offers("mc", Water);
  room.clip("iner2mc")
      .socket({.view = "iner2", .item = Scissors, .flag = "i11_hit"})
      .offers("mc", OpenSachet);
  // This is the window of Water, so the water has to stay in the strip until the towel has been
  // read. It leaves later, with m2zm8, whose clue is the flag of m2zm7.
  room.clip("iner3mc")
      .socket({.view = "iner3", .item = OpenSachet, .flag = "i17_hit"})
      .socket({.frame = 72, .view = "iner3", .item = Towel, .flag = "i15_hit"})
      .setsFrom(kTowelReadable, "Clue3_saw");

  // The cabinet shows which nine of the grid's tiles to turn.
  room.clip("m2zm7").dialLock({.answer = {4, 3, 2, 5}, .flag = "num7_corrected", .clue = "Clue3_saw"});
  // Round brackets matter here: (9, 2) makes nine entries of 2, where braces would make the two
  // entries 9 and 2. The resize keeps those nine and adds sixteen entries of 1, giving 25 in all.
  std::vector<int> tiles(9, 2);
  tiles.resize(25, 1);
  room.clip("m2zm8")
      .dialLock({.answer = tiles, .flag = "num8_corrected", .clue = "num7_corrected"})
      .removes(Water)
      .offers("mc1", StraightPipe)
      .offers("mc2", ElbowPipe);

  // With its pipes mended, the boiler draws the door's bolt.
  room.clip("heater")
      .slotPanel({.view = "main2", .slots = {{StraightPipe, "i18_hit"}, {ElbowPipe, "i19_hit"}}})
      .sets("num40_corrected")
      .starts("door2");
  // The trigger is the flag that the heater sets once both pipes are in, so the two names must
  // change together.
  room.clip("door2").opensByItself(
      {.trigger = "num40_corrected", .flag = "num9_corrected", .hides = "boyyy"});
}

// The bolt lies loose, but the spanner ends a long chain: yellow screwdriver, filter, chest key,
// toolbox. Both are needed at the bathtub.
void bathroom(RoomTable& room) {
  room.views["main3"] = {.clips = {"bathtub", "m3zm21", "m3zm12", "m3zm13", "door3", "m3zm14", "m3zm15",
                                   "m3zm16", "m3zm17", "m3zm18", "m3zm19", "m3zm20"},
                         .loose = {{"obj5", MoonSpray}, {"m3zm22", Bolt}},
                         .mirrors = {{"m3zm11", "i26_hit"}}};
  room.views["zoom11"] = {.back = "main3", .clips = {"m3zm11"}};
  room.views["zoom12"] = {.back = "main3", .clips = {"m3zm12"}};
  room.views["zoom13"] = {.back = "main3", .clips = {"m3zm13"}};
  // The numbers part ways here: zoom14 shows m3zm21, while m3zm14 is opened in main3 itself.
  room.views["zoom14"] = {.back = "main3", .clips = {"m3zm21"}};
  // Opening the clue paper's window sets the clue for the shower's sequence lock.
  room.views["iner4"] = {.sets = "Clue4_saw"};
  room.views["iner5"] = {.clips = {"iner5mc"}};

  // Things that only need opening.
  room.clip("m3zm14").hotspot({.flag = "num14_corrected"}).offers("mc", StarSpray);
  room.clip("m3zm15").hotspot({.flag = "num15_corrected"}).offers("mc", HotValve);
  room.clip("m3zm16").hotspot({.flag = "num16_corrected"}).offers("mc", DropSpray);
  room.clip("m3zm17").hotspot({.flag = "num17_corrected"}).offers("mc", ColdValve);
  room.clip("m3zm18").hotspot({.flag = "num18_corrected"}).offers("mc", CluePaper);
  // This one offers nothing; its flag is what the bathtub's bolt socket needs.
  room.clip("m3zm19").hotspot({.flag = "num19_corrected"});

  // The duck box's screwdriver frees the filter; the mended shower, run as the paper says, gives the chest's
  // key.
  room.clip("m3zm13")
      .dialLock({.answer = {3, 4, 5, 2}, .flag = "num13_corrected"})
      .offers("mc", YellowScrewdriver);
  // main3 mirrors m3zm11 by this same i26_hit, so a renamed flag must be changed there too.
  room.clip("m3zm11")
      .socket({.view = "zoom11", .item = YellowScrewdriver, .flag = "i26_hit"})
      .offers("mc", ShowerFilter);
  // The three fittings may come from different places, but the sequence waits at frame 2, behind
  // the slot panel. Its eight presses use just the two parts, 1 and 2.
  room.clip("m3zm12")
      .slotPanel({.view = "zoom12",
                  .slots = {{HotValve, "i23_hit"}, {ColdValve, "i24_hit"}, {ShowerFilter, "i27_hit"}}})
      .sequenceLock({.frame = 2,
                     .parts = 2,
                     .answer = {1, 2, 2, 1, 1, 2, 1, 2},
                     .flag = "num12_corrected",
                     .clue = "Clue4_saw"})
      .removes(CluePaper)
      .offers("mc", ChestKey);
  room.clip("m3zm20").socket({.view = "main3", .item = ChestKey, .flag = "i28_hit"}).offers("mc", Toolbox);

  // Sprayed clean, the tiles show the toolbox's answer.
  room.clip("m3zm21").reusableSocket(
      {.view = "zoom14",
       .slots = {{StarSpray, "i20_hit"}, {MoonSpray, "i21_hit"}, {DropSpray, "i22_hit"}},
       .order = {StarSpray, DropSpray, DropSpray, MoonSpray, DropSpray, StarSpray, MoonSpray},
       .flag = "num21_corrected",
       .restartsIn = "main3"});
  // Clue5_saw is here the lock's own solved flag, not its clue; the clue is num21_corrected, from
  // the sprayed tiles.
  room.clip("iner5mc")
      .dialLock({.answer = {5, 6, 4, 6, 4, 5}, .flag = "Clue5_saw", .clue = "num21_corrected"})
      .offers("mc", Spanner);

  // The gear behind the bath's panel lifts the last door.
  room.clip("bathtub")
      .socket({.view = "main3", .item = Bolt, .flag = "i31_hit", .needs = "num19_corrected"})
      .socket({.frame = 3, .view = "main3", .item = Spanner, .flag = "i30_hit"})
      .starts("door3");
  // The trigger is the spanner socket's flag, set at the bathtub's second stage, after the bolt.
  room.clip("door3").opensByItself({.trigger = "i30_hit", .flag = "puzzlesolved19"}).exits();
}

}  // namespace

// The three functions fill one table, and their view names don't overlap; a repeated name would
// replace the earlier view. The coin policies keep their defaults here, unlike in rooms 9, 11 and
// 12.
RoomTable room10() {
  RoomTable room{.settings = {.store = "brellik10"}, .items = items()};
  cloakroom(room);
  laundry(room);
  bathroom(room);
  return room;
}

}  // namespace brellik
