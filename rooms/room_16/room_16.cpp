// Level 16, The Winter Parlour: a bay window, a fireplace, a Christmas tree, an inner door and the front
// hall, all round one snowed-in parlour.

#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  Screwdriver = 3,
  LeftHalf,  ///< The painting's left half.
  Lighter,
  Butterfly,
  Bird,  ///< The cuckoo clock's.
  Key,
  RightHalf,  ///< The painting's right half.
  Opener,
  Bulb,
  Remote,  ///< The toy train's, with an empty battery bay.
  WorkingRemote,
  Dotsticks,  ///< The toy drummer's sticks.
  Battery,
};

std::map<ObjectId, Item> items() {
  return {
      {Screwdriver, {"Screwdriver", "screwdriver_taken"}},
      {LeftHalf, {"Image piece", "imgpiece1_taken"}},
      {Lighter, {"Lighter", "lighter_taken"}},
      {Butterfly, {"Butterfly", "butterfly_taken"}},
      {Bird, {"Bird", "bird_taken"}},
      {Key, {"Key", "key1_taken"}},
      {RightHalf, {"Image piece", "imgpiece2_taken"}},
      {Opener, {"Opener", "opener_taken"}},
      {Bulb, {"Bulb", "bulb_taken"}},
      {Remote, {.name = "Remote", .taken = "remote1_taken", .window = "iner1", .spent = "remote2_taken"}},
      {WorkingRemote, {"Remote", "remote2_taken"}},
      {Dotsticks, {"Dotsticks", "dotstick_taken"}},
      {Battery, {"Battery", "battery_taken"}},
  };
}

/// A clip that only shows what a lock elsewhere has freed: frame 1 until `flag`, then its last frame.
ClipStage showsOnce(const std::string& flag) {
  return {.frame = 1, .flags = {flag}, .arm = [](Gamemc&, Clip&) {}};
}

void bayWindow(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm1", "m1zm2", "obj1"}};
  // The church clock through the window, whose time the cuckoo clock wants.
  room.views["zoom1"] = {.back = "main1"};

  room.clip("m1zm1").hotspot({.flag = "num1_corrected"}).offers("mc", Screwdriver);
  room.clip("m1zm2").hotspot({.flag = "num2_corrected"}).offers("mc", LeftHalf);
  // The cake tin's lid is stuck fast until something prises it.
  room.clip("obj1").socket({.view = "main1", .item = Opener, .flag = "i10_hit"}).offers("mc", Lighter);
}

void fireplace(RoomTable& room) {
  room.views["main2"] = {.clips = {"m2zm6", "m2zm5", "m2zm10", "m2zm8", "m2zm7", "m2zm9"}};
  room.views["zoom5"] = {.back = "main2", .clips = {"m2zm5"}};
  room.views["zoom6"] = {.back = "main2", .clips = {"m2zm6"}};
  room.views["zoom7"] = {.back = "main2", .clips = {"m2zm7"}};
  room.views["zoom8"] = {.back = "main2", .clips = {"m2zm8"}};

  // The candle box on the mantel, set to the candles that the magic lantern throws; its butterfly turns the
  // music box, which hides the cuckoo clock's bird.
  room.clip("m2zm5")
      .dialLock({.answer = {1, 3, 2, 4}, .flag = "num5_corrected", .clue = "i11_hit"})
      .bouncesTo("main2");
  room.clip("m2zm10").stage(showsOnce("num5_corrected")).offers("mc", Butterfly);
  room.clip("m2zm6").socket({.view = "zoom6", .item = Butterfly, .flag = "i6_hit"}).offers("mc", Bird);
  // The cuckoo clock, its bird home, is set by its two pine cones to the church clock's time.
  room.clip("m2zm7")
      .socket({.view = "zoom7", .item = Bird, .flag = "i7_hit"})
      .clock({.frame = 2, .answer = {10, 3}, .flag = "num7_corrected"})
      .offers("mc", Key);
  // The painting over the mantel, whole, counts out the sideboard drawer's code.
  room.clip("m2zm8")
      .slotPanel({.view = "zoom8", .slots = {{LeftHalf, "i4_hit"}, {RightHalf, "i9_hit"}}})
      .sets("num8_corrected");
  // The fire: open the screen's door, light the logs, and three of the screen's shapes glow.
  room.clip("m2zm9")
      .clickOnce({.flag = "num9_corrected"})
      .socket({.frame = 5, .view = "main2", .item = Lighter, .flag = "i5_hit"});
}

void tree(RoomTable& room) {
  room.views["main3"] = {.clips = {"m3zm12", "m3zm13", "m3zm16", "m3zm19", "m3zm20", "m3zm15", "m3zm17"}};
  room.views["zoom12"] = {.back = "main3", .clips = {"m3zm12"}};
  room.views["zoom13"] = {.back = "main3", .clips = {"m3zm13"}};
  room.views["zoom14"] = {.back = "main3", .sets = "num14_corrected"};
  room.views["zoom15"] = {.back = "main3", .clips = {"m3zm15"}};
  room.views["zoom16"] = {.back = "main3", .clips = {"m3zm16"}};
  room.views["zoom17"] = {.back = "main3", .clips = {"m3zm17"}};
  room.views["zoom18"] = {.back = "main3", .sets = "num18_corrected"};
  // Looked at close, the present under the tree comes open as a tap on it would open it; its Image piece is
  // taken from the present itself, so the close-up shows it only until then.
  room.views["zoom19"] = {
      .back = "main3", .sets = "num19_corrected", .mirrors = {{"boxedHalf", "imgpiece2_taken"}}};

  // The little wooden tree, dressed as the big one is, tier by tier.
  room.clip("m3zm12").dialLock({.answer = {1, 3, 2}, .flag = "num12_corrected"}).offers("mc", Opener);
  // The cabinet's six buttons, pressed in the order of the fire screen's glowing shapes, show the hall
  // bench's key card.
  room.clip("m3zm13").sequenceLock(
      {.parts = 6, .answer = {1, 2, 3}, .flag = "num13_corrected", .clue = "i5_hit"});
  // The nutcracker, worked as the tag under the tree shows, opens his jaw on the front door's code.
  room.clip("m3zm16").sequenceLock(
      {.parts = 2, .answer = {1, 2, 1, 2}, .flag = "num16_corrected", .clue = "num18_corrected"});
  room.clip("m3zm19").hotspot({.flag = "num19_corrected"}).offers("mc", RightHalf);
  // The toy train, driven off, leaves a parcel's tag in sight.
  room.clip("m3zm20").socket({.view = "main3", .item = WorkingRemote, .flag = "i13_hit"});
  room.clip("m3zm15")
      .dialLock({.answer = {6, 3, 2, 1}, .flag = "num15_corrected", .clue = "num8_corrected"})
      .offers("mc", Bulb);
  // The magic lantern: unscrew its back, put in the bulb, and it throws four candles on the wall.
  room.clip("m3zm17")
      .socket({.view = "zoom17", .item = Screwdriver, .flag = "i3_hit"})
      .socket({.frame = 47, .view = "zoom17", .item = Bulb, .flag = "i11_hit"});
}

void innerDoor(RoomTable& room) {
  room.views["main4"] = {.clips = {"door4", "m4zm21"}};

  room.clip("door4").socket({.view = "main4", .item = Key, .flag = "i8_hit", .pressedOnly = true});
  // Given his sticks, the drummer beats the dots of the hall safe's code into his drum.
  room.clip("m4zm21").socket({.view = "main4", .item = Dotsticks, .flag = "i14_hit"});
}

void frontHall(RoomTable& room) {
  room.views["main5"] = {.clips = {"m5zm24", "m5zm27", "m5zm25", "m5zm26"}};
  room.views["zoom23"] = {.back = "main5", .clips = {"m5zm23"}};
  room.views["zoom26"] = {.back = "main5", .clips = {"m5zm26"}};
  room.views["zoom27"] = {.back = "main5", .clips = {"m5zm27"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};

  room.clip("m5zm23")
      .dialLock({.answer = {8, 4, 2}, .flag = "num23_corrected", .clue = "i14_hit"})
      .bouncesTo("main5");
  room.clip("m5zm24").stage(showsOnce("num23_corrected")).offers("mc", Remote);
  room.clip("m5zm25").hotspot({.flag = "num25_corrected"}).offers("mc", Dotsticks);
  room.clip("m5zm26")
      .dialLock({.answer = {2, 1, 4, 3}, .flag = "num26_corrected", .clue = "num14_corrected"})
      .offers("mc", Battery);
  room.clip("iner1mc")
      .socket({.view = "iner1", .item = Battery, .flag = "i15_hit"})
      .offers("mc", WorkingRemote);
  // The front door, by the numbers in the nutcracker's jaw.
  room.clip("m5zm27")
      .dialLock({.answer = {8, 3, 1}, .flag = "num27_corrected", .clue = "num16_corrected"})
      .exits();
}

}  // namespace

RoomTable room16() {
  RoomTable room{.settings = {.store = "brellik16",
                              .dialCoins = CoinPolicy::Both,
                              .sequenceCoins = CoinPolicy::ClueGatedOnly},
                 .items = items()};
  bayWindow(room);
  fireplace(room);
  tree(room);
  innerDoor(room);
  frontHall(room);
  return room;
}

}  // namespace brellik
