// Level 8, The Clockmaker's Study: a workshop, a room of clocks and a study, each with a door to the next.

#include <utility>

#include "room_engine/gamemc.h"
#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  GreenBattery = 3,
  RedBattery,
  CupboardKey,
  Torch,
  Bag,
  Clock,
  LitTorch,
  HourHand,
  MinuteHand,
  CaseKey,
  SunHead,
  MoonHead,
  DoorKey,
  AnchorPiece,
  CrownPiece,
  CogPiece,
  HourglassPiece,
  HeartPiece,
  SpadePiece,
  Book,
  Circle,
  ExitKey,
  Knife,
};

std::map<ObjectId, Item> items() {
  return {
      {GreenBattery, {"Battery", "battery1_taken"}},
      {RedBattery, {"Battery", "battery2_taken"}},
      {CupboardKey, {"Key", "key1_taken"}},
      {Torch, {.name = "Torch", .taken = "torch_taken", .window = "iner1", .spent = "torchlight_taken"}},
      {Bag, {.name = "Bag", .taken = "bag_taken", .window = "iner2", .spent = "clock_taken"}},
      {Clock, {.name = "Clock", .taken = "clock_taken", .window = "iner3"}},
      {LitTorch, {"Torch", "torchlight_taken"}},
      {HourHand, {"Hourhand", "hourhand_taken"}},
      {MinuteHand, {"Minutehand", "minhand_taken"}},
      {CaseKey, {"Key", "key2_taken"}},
      {SunHead, {"Head", "head1_taken"}},
      {MoonHead, {"Head", "head2_taken"}},
      {DoorKey, {"Key", "key3_taken"}},
      {AnchorPiece, {"Piece", "piece1_taken"}},
      {CrownPiece, {"Piece", "piece2_taken"}},
      {CogPiece, {"Piece", "piece3_taken"}},
      {HourglassPiece, {"Piece", "piece4_taken"}},
      {HeartPiece, {"Piece", "piece5_taken"}},
      {SpadePiece, {"Piece", "piece6_taken"}},
      {Book, {.name = "Book", .taken = "book_taken", .window = "iner4"}},
      {Circle, {.name = "Circle", .taken = "circle_taken", .window = "iner5"}},
      {ExitKey, {"Key", "key4_taken"}},
      {Knife, {"Knife", "knife_taken"}},
  };
}

constexpr int kPlacedPiece = 10;  ///< The frame on which a place of the panel shows its piece.

/// The one stage that a row of its own would make.
ClipStage stageOf(const ClipRules& row) { return row.stages().front(); }

/// A stage that first does `before`, each time it is armed.
ClipStage armedAfter(ClipStage stage, Effect before) {
  stage.arm = [arm = std::move(stage.arm), before = std::move(before)](Gamemc& room, Clip& clip) {
    before(room, clip);
    arm(room, clip);
  };
  return stage;
}

/// A socket that takes either of two items, for the same flag.
ClipStage eitherOf(const Socket& socket, ObjectId other) {
  ClipStage stage = stageOf(ClipRules().socket(socket));
  stage.use = [use = std::move(stage.use), socket, other](Gamemc& room, Clip& clip, const Clip& pressed,
                                                          ObjectId item) {
    return (item == socket.item || item == other) && use(room, clip, pressed, socket.item);
  };
  return stage;
}

void workshop(RoomTable& room) {
  room.views["main1"] = {.clips = {"door1", "m1zm1", "m1zm2", "m1zm3"},
                         .loose = {{"m1zm4", GreenBattery}, {"m1zm5", RedBattery}},
                         .mirrors = {{"m1zm6", "num6_corrected"}}};
  room.views["zoom5"] = {.back = "main1", .sets = "num5_corrected"};
  room.views["zoom6"] = {.back = "main1", .clips = {"m1zm6"}};
  room.views["iner1"] = {.clips = {"iner1mc"}};
  room.views["iner2"] = {.clips = {"iner2mc"}};
  room.views["iner3"] = {.clips = {"iner3mc"}};

  // The drawer's key opens the wall cupboard on the bag; lit by the torch, its back shows how to set the
  // clock. Until the bag is taken the torch does not fit, so that the bag can never be shut away.
  room.clip("m1zm2").clickOnce({.flag = "num2_corrected"}).offers("mc", CupboardKey);
  room.clip("m1zm3").hotspot({.flag = "num3_corrected"}).offers("mc", Torch);
  const Effect offerBag = [](Gamemc& game, Clip& clip) { game.pickUps().offer(clip.at("mc"), Bag); };
  ClipStage lighting = armedAfter(
      stageOf(ClipRules().socket(
          {.frame = 5, .view = "main1", .item = LitTorch, .flag = "i9_hit", .needs = "bag_taken"})),
      offerBag);
  lighting.children.push_back({"mc"});
  room.clip("m1zm1").socket({.view = "main1", .item = CupboardKey, .flag = "i5_hit"}).stage(lighting);
  room.clip("iner1mc")
      .stage(eitherOf({.view = "iner1", .item = GreenBattery, .flag = "i3_hit"}, RedBattery))
      .stage(eitherOf({.frame = 7, .view = "iner1", .item = GreenBattery, .flag = "i4_hit"}, RedBattery))
      .offers("mc", LitTorch);

  // The pegboard counts the bag's dials; the cupboard's clock, set, opens on the order of the door's signs,
  // and the blueprint says which stud bears which.
  room.clip("iner2mc").dialLock({.answer = {3, 2, 3}, .flag = "Clue2_saw"}).offers("mc", Clock);
  room.clip("iner3mc").clock({.answer = {6, 6}, .flag = "Clue3_saw"});
  const Effect bothClues = [](Gamemc& game, Clip&) {
    if (game.state().isSet("num5_corrected") && game.state().isSet("Clue3_saw")) {
      game.state().set("puzzlesolved6");
    }
  };
  room.clip("m1zm6")
      .stage(armedAfter(
          stageOf(ClipRules().sequenceLock(
              {.parts = 4, .answer = {1, 2, 3, 4}, .flag = "num6_corrected", .clue = "puzzlesolved6"})),
          bothClues))
      .removes(Clock)
      .bouncesTo("main1");
  // Its done flag, puzzlesolved1, is read by nothing else.
  room.clip("door1").opensByItself({.trigger = "num6_corrected", .flag = "puzzlesolved1", .paysCoins = true});
}

void clockRoom(RoomTable& room) {
  // The bureau's lock, seen from across the room, keeps its answer once it is open.
  room.views["main2"] = {.clips = {"m2zm8", "m2zm11", "draw1", "m2zm7", "m2zm9", "door2"},
                         .mirrors = {{"pic-drawerlock", "num10_corrected"}}};
  room.views["zoom7"] = {.back = "main2", .clips = {"m2zm7"}};
  room.views["zoom8"] = {.back = "main2", .clips = {"m2zm8"}};
  room.views["zoom9"] = {.back = "main2", .clips = {"m2zm9"}};
  room.views["zoom10"] = {.back = "main2", .clips = {"m2zm10"}};

  // The wall clocks set the bureau's lock, which lets its drawer out on the sun's head.
  room.clip("m2zm10").dialLock({.answer = {5, 3, 1, 7}, .flag = "num10_corrected"}).bouncesTo("main2");
  room.clip("draw1")
      .opensByItself({.trigger = "num10_corrected", .flag = "puzzlesolved10", .paysCoins = true})
      .offers("mc", SunHead);

  // The tool chest's key opens the glass case on the moon's head; the music box holds the short hand.
  room.clip("m2zm11").clickOnce({.flag = "num11_corrected"}).offers("mc1", MinuteHand).offers("mc2", CaseKey);
  room.clip("m2zm7").socket({.view = "zoom7", .item = CaseKey, .flag = "i12_hit"}).offers("mc", MoonHead);
  room.clip("m2zm8").clickOnce({.flag = "num8_corrected"}).offers("mc", HourHand);

  // Mended, the automaton plays the music box's tune on its bells, and its door opens on the next door's key.
  room.clip("m2zm9")
      .slotPanel({.view = "zoom9",
                  .slots = {{SunHead, "i13_hit"},
                            {MoonHead, "i14_hit"},
                            {MinuteHand, "i11_hit"},
                            {HourHand, "i10_hit"}}})
      .clock({.frame = 2, .order = {1, 2, 1, 2, 1, 1, 2, 2}, .flag = "num9_corrected", .opensAt = 3})
      .offers("mc", DoorKey);
  room.clip("door2").socket({.view = "main2", .item = DoorKey, .flag = "i15_hit"}).bouncesTo("main3");
}

void study(RoomTable& room) {
  room.views["main3"] = {.clips = {"m3zm22", "m3zm23", "m3zm19", "m3zm13", "m3zm16", "m3zm17", "m3zm12",
                                   "m3zm15", "door3", "m3zm24"},
                         .loose = {{"m3zm26", Knife}},
                         // The sign box on the shelf, seen from across the room, keeps its answer once open.
                         .mirrors = {{"pic-signbox", "num18_corrected"}}};
  room.views["zoom13"] = {.back = "main3", .clips = {"m3zm13"}};
  room.views["zoom14"] = {.back = "main3"};
  room.views["zoom15"] = {.back = "main3", .clips = {"m3zm15"}};
  room.views["zoom18"] = {.back = "main3", .clips = {"m3zm18"}};
  room.views["zoom19"] = {.back = "main3", .clips = {"m3zm19"}};
  room.views["zoom20"] = {.back = "main3"};
  room.views["zoom21"] = {.back = "main3", .sets = "num21_corrected"};
  room.views["zoom22"] = {.back = "main3", .clips = {"m3zm22"}};
  room.views["zoom23"] = {.back = "main3", .clips = {"m3zm23"}};
  room.views["zoom25"] = {.back = "main3", .clips = {"m3zm25"}};
  room.views["iner4"] = {.clips = {"iner4mc"}};
  room.views["iner5"] = {.sets = "Clue5_saw"};

  // Pieces that only need finding.
  room.clip("m3zm12").clickOnce({.flag = "num12_corrected"}).offers("mc", AnchorPiece);
  room.clip("m3zm16").hotspot({.flag = "num16_corrected"}).offers("mc", HeartPiece);
  room.clip("m3zm17").hotspot({.flag = "num17_corrected"}).offers("mc", SpadePiece);
  room.clip("m3zm13")
      .tileSwap({.deal = {4, 2, 1, 3}, .goal = {1, 2, 4, 3}, .flag = "num13_corrected"})
      .offers("mc", CrownPiece);
  room.clip("m3zm22")
      .dialLock({.answer = {8, 3, 6}, .flag = "num22_corrected", .clue = "num21_corrected"})
      .offers("mc", CogPiece);

  // The plumbs open the chest on the book, whose page reads the sign box; that lets the cabinet open, with
  // the twin clocks' times in its door and the circle on its shelf.
  room.clip("m3zm15").dialLock({.answer = {5, 3, 2, 4}, .flag = "num15_corrected"}).offers("mc", Book);
  room.clip("iner4mc").clickOnce({.flag = "Clue4_saw"});
  room.clip("m3zm18")
      .dialLock({.answer = {4, 2, 3, 1}, .flag = "num18_corrected"})
      .removes(Book)
      .bouncesTo("zoom19");
  room.clip("m3zm19")
      .opensByItself({.trigger = "num18_corrected", .flag = "num19_corrected"})
      .offers("mc", Circle);
  room.clip("m3zm23")
      .dialLock({.answer = {2, 10, 10, 3}, .flag = "num23_corrected", .clue = "num18_corrected"})
      .offers("mc", HourglassPiece);

  // The knife cuts the painting from the safe, whose panel takes the six pieces; pressed in the circle's
  // order, it lets the safe open on the key of the way out.
  const std::vector<SlotPanel::Slot> pieces = {{AnchorPiece, "i16_hit"}, {CrownPiece, "i17_hit"},
                                               {CogPiece, "i18_hit"},    {HourglassPiece, "i19_hit"},
                                               {HeartPiece, "i20_hit"},  {SpadePiece, "i21_hit"}};
  room.clip("m3zm25")
      .slotPanel({.view = "zoom25", .slots = pieces})
      .sequenceLock({.frame = 2,
                     .parts = 6,
                     .answer = {1, 2, 3, 4, 5, 6},
                     .flag = "num25_corrected",
                     .clue = "Clue5_saw"})
      .removes(Circle)
      .bouncesTo("main3");
  // While the safe waits, its small panel shows the pieces placed so far.
  const Effect showPieces = [pieces](Gamemc& game, Clip& clip) {
    Clip& panel = clip.at("m3zm25");
    panel.stop();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      Clip& place = panel.at("c" + std::to_string(k + 1));
      place.gotoAndStop(game.state().isSet(pieces[k].flag) ? kPlacedPiece : 1);
    }
  };
  ClipStage opening = armedAfter(stageOf(ClipRules().opensByItself(
                                     {.frame = 20, .trigger = "num25_corrected", .flag = "num24_corrected"})),
                                 showPieces);
  opening.children.push_back({"m3zm25"});
  room.clip("m3zm24")
      .socket({.view = "main3", .item = Knife, .flag = "i25_hit"})
      .stage(opening)
      .offers("mc", ExitKey);
  room.clip("door3").socket({.view = "main3", .item = ExitKey, .flag = "i24_hit"}).exits();
}

}  // namespace

RoomTable room08() {
  RoomTable room{.settings = {.store = "brellik8",
                              .dialCoins = CoinPolicy::None,
                              .sequenceCoins = CoinPolicy::None,
                              .lockOpenDelayMs = 0,
                              .playButtonRests = true,
                              .walkthroughByShell = true,
                              .endUnlocksInput = false},
                 .items = items()};
  workshop(room);
  clockRoom(room);
  study(room);
  return room;
}

}  // namespace brellik
