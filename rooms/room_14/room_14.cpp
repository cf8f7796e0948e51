// Level 14, The Artist's Attic: one room under the roof, its easels, paints and candles, and a small door
// out.

#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  StudySketch = 3,  ///< The portfolio's, for the empty easel.
  FishBone,         ///< Its window shows the way across the door's keypad.
  TracingSketch,    ///< The plan chest's, traced onto the four panels.
  Matchbox,
  CluePaper,  ///< Its window shows the order of the colour chest's pots.
};

std::map<ObjectId, Item> items() {
  return {
      {StudySketch, {"Sketch", "sketch1_taken"}},
      {FishBone, {.name = "Fish Bone", .taken = "fishbone_taken", .window = "iner1"}},
      {TracingSketch, {"Sketch", "sketch2_taken"}},
      {Matchbox, {"Matchbox", "matchbox_taken"}},
      {CluePaper, {.name = "Cluepaper", .taken = "cluepaper1_taken", .window = "iner2"}},
  };
}

void views(RoomTable& room) {
  // The order of the main view's locks matters: of those still shut, the one armed last listens there.
  room.views["main1"] = {
      .clips = {"m1zm1", "m1zm2", "m1zm3", "m1zm4", "m1zm5", "m1zm6", "m1zm7", "m1zm9", "door1"}};
  for (const int number : {1, 2, 4, 5, 6, 7, 8, 9}) {
    const std::string name = "m1zm" + std::to_string(number);
    room.views["zoom" + std::to_string(number)] = {.back = "main1", .clips = {name}};
  }
  room.views["iner1"] = {.sets = "Clue1_saw"};
  room.views["iner2"] = {.sets = "Clue2_saw"};
}

void clips(RoomTable& room) {
  // The portfolio on the floor holds a study, which the empty easel wants.
  room.clip("m1zm3").hotspot({.flag = "num3_corrected"}).offers("mc", StudySketch);
  // On the easel, the study shows the paint box's order of day and night.
  room.clip("m1zm6").socket({.view = "zoom6", .item = StudySketch, .flag = "i3_hit", .paysCoins = true});
  room.clip("m1zm5")
      .sequenceLock({.parts = 2, .answer = {1, 2, 1, 2, 2}, .flag = "num5_corrected", .clue = "i3_hit"})
      .offers("mc", CluePaper);
  // The colour chest, by the cluepaper's dabs; the paper is done with once it opens.
  room.clip("m1zm4")
      .sequenceLock(
          {.parts = 3, .answer = {1, 2, 3, 1, 3, 1, 3, 2}, .flag = "num4_corrected", .clue = "Clue2_saw"})
      .removes(CluePaper)
      .offers("mc", Matchbox);
  // Five candles, lit one match at a time, show five clocks on the wall behind them.
  room.clip("m1zm7")
      .usedInTurn({.view = "zoom7",
                   .item = Matchbox,
                   .flags = {"num26_corrected", "num27_corrected", "num28_corrected", "num29_corrected",
                             "num30_corrected"},
                   .lastUseTakesIt = true,
                   .paysCoins = true})
      .sets("num7_corrected");
  // The plan chest's five clock dials, set to the hours that the candles show.
  room.clip("m1zm2")
      .dialLock({.answer = {4, 10, 12, 6, 8}, .flag = "num2_corrected", .clue = "num7_corrected"})
      .offers("mc", TracingSketch);
  // Traced onto the four blank panels, the plan chest's sketch becomes four pictures to count.
  room.clip("m1zm9")
      .usedInTurn({.view = "zoom9",
                   .item = TracingSketch,
                   .flags = {"num31_corrected", "num32_corrected", "num33_corrected", "num34_corrected"}})
      .sets("num9_corrected");
  room.clip("m1zm1")
      .dialLock({.answer = {5, 4, 3, 2}, .flag = "num1_corrected", .clue = "num9_corrected"})
      .offers("mc", FishBone);
  // The keypad by the door, by the fish bone laid across it from head to tail.
  room.clip("m1zm8")
      .sequenceLock({.parts = 14,
                     .answer = {1, 4, 5, 6, 7, 10, 11, 12, 13},
                     .flag = "num8_corrected",
                     .clue = "Clue1_saw"})
      .bouncesTo("main1");
  room.clip("door1")
      .opensByItself({.trigger = "num8_corrected", .flag = "num10_corrected", .paysCoins = true})
      .exits();
}

}  // namespace

RoomTable room14() {
  RoomTable room{
      .settings = {.store = "brellik14", .dialCoins = CoinPolicy::None, .sequenceCoins = CoinPolicy::None},
      .items = items()};
  views(room);
  clips(room);
  return room;
}

}  // namespace brellik
