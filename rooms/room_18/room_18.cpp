// Level 18, The Garden Shed: one rainy shed, no locks, and a use for every odd thing the gardener left in it.

#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  TongueCleaner = 3,
  Cane,
  Bottlecap,
  Bottle,
  ChewingGum,
  Screwdriver,
  Stake,
  StickyStake,
  LockerKey,
  OilCan,
  Tongs,
  Oil,
};

std::map<ObjectId, Item> items() {
  return {
      {TongueCleaner, {"Tongue cleaner", "tonguecleaner_taken"}},
      {Cane, {"Stick", "stick1_taken"}},
      {Bottlecap, {"Bottlecap", "bottlecap_taken"}},
      {Bottle, {"Bottle", "bottle_taken"}},
      {ChewingGum, {"Chewing Gum", "gum_taken"}},
      {Screwdriver, {"Screwdriver", "screwdriver_taken"}},
      {Stake, {.name = "Stick", .taken = "stick2_taken", .window = "iner1", .spent = "stick3_taken"}},
      {StickyStake, {"Stick", "stick3_taken"}},
      {LockerKey, {"Key", "key1_taken"}},
      {OilCan, {.name = "Oil can", .taken = "oilcan_taken", .window = "iner2", .spent = "oil_taken"}},
      {Tongs, {"Tong", "tong_taken"}},
      {Oil, {"Oil", "oil_taken"}},
  };
}

void shed(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm1", "m1zm2", "m1zm3", "m1zm5", "m1zm6"},
                         .loose = {{"obj1", TongueCleaner}, {"obj2", Cane}, {"obj3", Bottlecap}},
                         .mirrors = {{"drain", "i8_hit"}}};
  room.views["zoom2"] = {.clips = {"m1zm2"}};
  room.views["zoom4"] = {.clips = {"m1zm4"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};
  room.views["iner2"] = {.clips = {"iner2mc"}};

  // The curtain under the potting bench hides an empty bottle.
  room.clip("m1zm1").hotspot({.flag = "num1_corrected", .locksInput = true}).offers("mc", Bottle);

  // The shaving cabinet: its door opens on a packet of gum slipped behind the shelf, where only something
  // thin and hooked will reach.
  room.clip("m1zm2")
      .hotspot({.flag = "num2_corrected", .locksInput = true})
      .socket({.frame = 6,
               .view = "zoom2",
               .item = TongueCleaner,
               .flag = "i3_hit",
               .child = "qqq",
               .locksInput = true})
      .offers("mc", ChewingGum);

  // The cane pushes the seed box off the top shelf, and out fall a screwdriver and a stake.
  room.clip("m1zm3")
      .socket({.view = "main1", .item = Cane, .flag = "i4_hit", .pressedOnly = true, .locksInput = true})
      .offers("mc1", Screwdriver)
      .offers("mc", Stake);

  // The drain by the door: unscrew its grate, then fish the key up with gum on the end of a stake.
  room.clip("m1zm4")
      .socket({.view = "zoom4", .item = Screwdriver, .flag = "i8_hit", .locksInput = true})
      .socket({.frame = 8, .view = "zoom4", .item = StickyStake, .flag = "i10_hit", .locksInput = true})
      .offers("mc", LockerKey);

  // The tool locker holds the oil can and the tongs.
  room.clip("m1zm5")
      .socket(
          {.view = "main1", .item = LockerKey, .flag = "i11_hit", .pressedOnly = true, .locksInput = true})
      .offers("mc", OilCan)
      .offers("mc1", Tongs);

  // The stake takes the gum on its end.
  room.clip("iner1mc")
      .socket({.view = "iner1", .item = ChewingGum, .flag = "i7_hit", .locksInput = true})
      .offers("mc", StickyStake);

  // The oil can has lost its spout: unscrew its cap, pour into the bottle and cap that.
  room.clip("iner2mc")
      .hotspot({.flag = "num40_corrected", .locksInput = true})
      .socket({.frame = 10, .view = "iner2", .item = Bottle, .flag = "i6_hit"})
      .socket({.frame = 58, .view = "iner2", .item = Bottlecap, .flag = "i5_hit"})
      .offers("mc", Oil);

  // The door's bolt has rusted fast and lost its knob: oil it, then draw it by its stub with the tongs.
  room.clip("m1zm6")
      .socket({.view = "main1", .item = Oil, .flag = "i14_hit", .pressedOnly = true, .locksInput = true})
      .socket({.frame = 15,
               .view = "main1",
               .item = Tongs,
               .flag = "i13_hit",
               .pressedOnly = true,
               .locksInput = true})
      .exits();
}

}  // namespace

RoomTable room18() {
  RoomSettings settings = laterForm("brellik18");
  settings.spentAsGroup = true;
  RoomTable room{.settings = settings, .items = items()};
  shed(room);
  return room;
}

}  // namespace brellik
