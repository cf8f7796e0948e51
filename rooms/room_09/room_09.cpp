// Level 9, The Lounge: a sitting room, a drinks room, a music room and the fireside, each opening the next.

#include "rooms/room_09/puzzles.h"
#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  Knife = 3,
  Newspaper,
  DirtyGlass,
  Cd1,
  Cd2,
  Cd3,
  Cd4,
  Cd5,
  Glue,
  MendedCd,
  Cotton,
  CleanGlass,
  Tumbler,
  Flower,
  BoxKey,
  Water,
  Matchbox,
  BureauKey,
  BlueStar,
  GoldStar,
  SilverStar,
  RedStar,
  Sketchbook,
  YellowPencil,
  RedPencil,
  GreenPencil,
  BluePencil,
};

std::map<ObjectId, Item> items() {
  const auto piece = [](const char* taken) {
    return Item{.name = "CD", .taken = taken, .window = "iner1", .spent = "fullcd_taken"};
  };
  return {
      {Knife, {"Knife", "knife_taken"}},
      {Newspaper, {.name = "Newspaper", .taken = "newspaper_taken", .window = "iner3"}},
      {DirtyGlass, {.name = "Glass", .taken = "glass_taken", .window = "iner2", .spent = "cleanglass_taken"}},
      {Cd1, piece("cd1_taken")},
      {Cd2, piece("cd2_taken")},
      {Cd3, piece("cd3_taken")},
      {Cd4, piece("cd4_taken")},
      {Cd5, piece("cd5_taken")},
      {Glue, {"Glue", "glue_taken"}},
      {MendedCd, {"CD", "fullcd_taken"}},
      {Cotton, {"Cotton", "cotton_taken"}},
      {CleanGlass, {"Glass", "cleanglass_taken"}},
      {Tumbler, {"Glass", "tumler_taken"}},
      {Flower, {"Flower", "flower_taken"}},
      {BoxKey, {"Key", "key1_taken"}},
      {Water, {"Water", "water_taken"}},
      {Matchbox, {"Matchbox", "matchbox_taken"}},
      {BureauKey, {"Key", "key2_taken"}},
      {BlueStar, {"Star", "star1_taken"}},
      {GoldStar, {"Star", "star2_taken"}},
      {SilverStar, {"Star", "star3_taken"}},
      {RedStar, {"Star", "star4_taken"}},
      {Sketchbook, {.name = "Cluepaper", .taken = "cluepaper_taken", .window = "iner4"}},
      {YellowPencil, {"Pencil", "pencil1_taken"}},
      {RedPencil, {"Pencil", "pencil2_taken"}},
      {GreenPencil, {"Pencil", "pencil3_taken"}},
      {BluePencil, {"Pencil", "pencil4_taken"}},
  };
}

void sittingRoom(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm1", "m1zm2", "sofa", "m1zm5", "door1", "m1zm4"},
                         .loose = {{"m1zm36", Cd2}, {"m1zm37", Cd3}, {"m1zm38", Cd4}, {"m1zm39", Cd5}},
                         .mirrors = {{"m1zm3", "i12_hit"}}};
  room.views["zoom1"] = {
      .back = "main1", .loose = {{"m1zm1.mc1", Knife}, {"m1zm1.mc2", Newspaper}}, .sets = "num1_corrected"};
  room.views["zoom2"] = {.back = "main1", .clips = {"m1zm2"}};
  room.views["zoom3"] = {.back = "main1", .clips = {"m1zm3"}};
  room.views["zoom4"] = {.back = "main1", .clips = {"m1zm4"}};
  room.views["zoom5"] = {.back = "main1", .clips = {"m1zm5"}};
  room.views["zoom6"] = {.back = "main1", .clips = {"m1zm6"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};
  room.views["iner2"] = {.clips = {"iner2mc"}};
  room.views["iner3"] = {.clips = {"iner3mc"}};

  // The low table's knife and paper are taken up close, where the cards lie face up.
  room.clip("m1zm1").then(hidesTaken("mc1", "knife_taken")).then(hidesTaken("mc2", "newspaper_taken"));
  room.clip("m1zm2").hotspot({.flag = "num2_corrected"}).offers("mc1", DirtyGlass).offers("mc2", Cd1);
  room.clip("sofa").socket({.view = "main1", .item = Knife, .flag = "i3_hit"}).offers("mc", Cotton);

  // The cards give the card box's dials: two hearts, one spade, three clubs.
  room.clip("m1zm4")
      .dialLock({.answer = {3, 2, 4}, .flag = "num4_corrected", .clue = "num1_corrected"})
      .offers("mc", Glue);

  // Glued from its five pieces, the disc plays in the record player once the paper's chart has opened it.
  room.clip("iner1mc")
      .stage(brokenDisc({"cd1_taken", "cd2_taken", "cd3_taken", "cd4_taken", "cd5_taken"}))
      .socket({.frame = 2, .view = "iner1", .item = Glue, .flag = "i11_hit"})
      .offers("mc", MendedCd);
  room.clip("iner2mc").socket({.view = "iner2", .item = Cotton, .flag = "i13_hit"}).offers("mc", CleanGlass);
  room.clip("iner3mc").socket({.view = "iner3", .item = CleanGlass, .flag = "i14_hit"});
  room.clip("m1zm5")
      .sequenceLock(
          {.parts = 4, .answer = {1, 2, 3, 4, 3, 1, 2, 4}, .flag = "num5_corrected", .clue = "i14_hit"})
      .stage(alsoRemoving(socketStage({.frame = 6, .view = "zoom5", .item = MendedCd, .flag = "i12_hit"}),
                          Newspaper))
      .bouncesTo("main1");

  // The disc draws a path on the television, and the keypad follows it to open the door.
  room.clip("m1zm3").opensByItself({.trigger = "i12_hit", .flag = "num3_corrected"});
  room.clip("m1zm6")
      .sequenceLock(
          {.parts = 9, .answer = {1, 2, 5, 6, 3, 7, 8}, .flag = "num6_corrected", .clue = "num3_corrected"})
      .bouncesTo("main1");
  room.clip("door1").opensByItself({.trigger = "num6_corrected", .flag = "puzzlesolved6"});
}

void drinksRoom(RoomTable& room) {
  room.views["main2"] = {.clips = {"m2zm11", "m2zm12", "m2zm13", "m2zm14"}, .loose = {{"m2zm40", Tumbler}}};
  room.views["zoom11"] = {.back = "main2", .clips = {"m2zm11"}};
  room.views["zoom12"] = {.back = "main2", .clips = {"m2zm12"}};
  room.views["zoom13"] = {.back = "main2", .clips = {"m2zm13"}};
  room.views["zoom14"] = {.back = "main2", .clips = {"m2zm14"}};

  // Water from the urn wakes the plant, whose flower lights the niche's painted signs.
  room.clip("m2zm13").socket({.view = "zoom13", .item = Tumbler, .flag = "i15_hit"}).offers("mc", Water);
  room.clip("m2zm14").socket({.view = "zoom14", .item = Water, .flag = "i18_hit"}).offers("mc", Flower);
  room.clip("m2zm11").slotPanel({.view = "zoom11", .slots = {{Flower, "i16_hit"}}}).sets("num11_corrected");
  // Fewest signs first: one moon, two bells, three stars, four hearts, five suns.
  room.clip("m2zm12")
      .sequenceLock(
          {.parts = 5, .answer = {1, 2, 3, 4, 5}, .flag = "num12_corrected", .clue = "num11_corrected"})
      .offers("mc", BoxKey);
}

void musicRoom(RoomTable& room) {
  room.views["main3"] = {.clips = {"m3zm16", "m3zm18", "door3", "m3zm19"},
                         .mirrors = {{"m3zm17", "num16_corrected"}}};
  room.views["zoom16"] = {.back = "main3", .clips = {"m3zm16"}};
  room.views["zoom17"] = {.back = "main3", .clips = {"m3zm17"}};
  room.views["zoom19"] = {.back = "main3", .clips = {"m3zm19"}};

  // Behind the tapestry, the humidor's key opens the switches that light the painting.
  room.clip("m3zm18").clickOnce({.flag = "num18_corrected"});
  room.clip("m3zm16")
      .socket({.view = "zoom16", .item = BoxKey, .flag = "i17_hit", .needs = "num18_corrected"})
      .stage(switches(11, "num16_corrected"));
  room.clip("m3zm17").opensByItself({.trigger = "num16_corrected", .flag = "num17_corrected"});

  // The painting's half moon and tower clock at twenty to eleven set the long-case clock.
  room.clip("m3zm19")
      .clock({.answer = {3, 10, 9}, .flag = "num19_corrected", .needs = "num17_corrected"})
      .bouncesTo("main3");
  room.clip("door3").opensByItself({.trigger = "num19_corrected", .flag = "puzzlesolved19"});
}

void fireside(RoomTable& room) {
  room.views["main4"] = {.clips = {"m4zm21", "m4zm41", "m4zm42", "m4zm27", "m4zm23", "m4zm26", "door4"},
                         .loose = {{"m4zm43", RedStar}}};
  room.views["zoom21"] = {
      .back = "main4", .clips = {"m4zm21"}, .loose = {{"m4zm41", Matchbox}, {"m4zm42", BlueStar}}};
  room.views["zoom23"] = {.back = "main4", .clips = {"m4zm23"}};
  room.views["zoom26"] = {.back = "main4", .clips = {"m4zm26"}};
  room.views["zoom28"] = {.back = "main4", .clips = {"m4zm28"}};
  room.views["zoom29"] = {.back = "main4", .clips = {"m4zm29"}};
  room.views["iner4"] = {.clips = {"iner4mc"}};

  // The lit fire shows the bureau's key; the bureau holds a sketchbook, a star and the cabinet's numbers.
  room.clip("m4zm41").then(hidesTaken("", "matchbox_taken"));
  room.clip("m4zm42").then(hidesTaken("", "star1_taken"));
  room.clip("m4zm21").socket({.view = "zoom21", .item = Matchbox, .flag = "i19_hit"}).offers("mc", BureauKey);
  room.clip("m4zm23")
      .socket({.view = "zoom23", .item = BureauKey, .flag = "i20_hit"})
      .offers("mc1", Sketchbook)
      .offers("mc2", GoldStar);
  room.clip("m4zm28")
      .dialLock({.answer = {3, 4, 5, 2}, .flag = "num28_corrected", .clue = "i20_hit"})
      .bouncesTo("main4");
  room.clip("m4zm27")
      .opensByItself({.trigger = "num28_corrected", .flag = "num27_corrected"})
      .offers("mc", SilverStar);

  // Each star in its own hollow; the box gives four pencils, which stand in the order that the sketchbook
  // drew.
  room.clip("m4zm26")
      .slotPanel({.view = "zoom26",
                  .slots = {{GoldStar, "i22_hit"},
                            {RedStar, "i24_hit"},
                            {SilverStar, "i23_hit"},
                            {BlueStar, "i21_hit"}}})
      .offers("mc1", YellowPencil)
      .offers("mc2", RedPencil)
      .offers("mc3", GreenPencil)
      .offers("mc4", BluePencil);
  room.clip("iner4mc").clueReader({.flag = "Clue4_saw"});
  room.clip("m4zm29")
      .stage(pencilStand({.pencils = {{RedPencil, 2}, {YellowPencil, 3}, {GreenPencil, 4}, {BluePencil, 5}},
                          .answer = {2, 4, 5, 3},
                          .clue = "Clue4_saw",
                          .flag = "num29_corrected",
                          .removes = {Sketchbook, YellowPencil, RedPencil, GreenPencil, BluePencil}}))
      .bouncesTo("main4");
  room.clip("door4")
      .stage(lockingInput(selfOpeningStage({.trigger = "num29_corrected", .flag = "puzzlesolved29"})))
      .exits();
}

}  // namespace

RoomTable room09() {
  // Games of this level were always saved under this name.
  RoomTable room{
      .settings = {.store = "brellik1", .dialCoins = CoinPolicy::Both, .sequenceCoins = CoinPolicy::Both},
      .items = items()};
  sittingRoom(room);
  drinksRoom(room);
  musicRoom(room);
  fireside(room);
  return room;
}

}  // namespace brellik
