// Level 12, The Guest Suite: a bedroom, a sitting room, a wardrobe room and a dressing room, open from the
// start, and a bathroom behind a locked door. The way out is the guest's own blue suitcase.

#include "room_engine/gamemc.h"
#include "rooms/rooms.h"

namespace brellik {
namespace {

enum : ObjectId {
  Battery = 2,
  DrawerKey,  // Opens the blue suitcase.
  SquarePiece,
  SafeKey,  // Opens the bathroom door.
  Book,
  Bulb,
  StarPiece,
  RoundPiece,
  BlueSuitcase,
  WardrobeKey,
  Torch,
  VanityCase,
  TrianglePiece,
  EmptyRemote,
  Remote,
  DeskKey,
};

std::map<ObjectId, Item> items() {
  return {
      {Battery, {.name = "battery", .taken = "battery1_taken", .counted = true}},
      {DrawerKey, {"Key", "key1_taken"}},
      {SquarePiece, {"Object", "sqrobj_taken"}},
      {SafeKey, {"Key", "key2_taken"}},
      {Book, {.name = "Book", .taken = "book_taken", .window = "iner1"}},
      {Bulb, {"Bulb", "bulb_taken"}},
      {StarPiece, {"Object", "starobj_taken"}},
      {RoundPiece, {"Object", "circleobj_taken"}},
      {BlueSuitcase, {.name = "Suitcase", .taken = "bluebox_taken", .window = "iner2"}},
      {WardrobeKey, {"Key", "key3_taken"}},
      {Torch, {.name = "Torch", .taken = "torch_taken", .window = "iner5", .spent = "key4_taken"}},
      {VanityCase,
       {.name = "Suitcase", .taken = "suitcase_taken", .window = "iner3", .spent = "remote_taken"}},
      {TrianglePiece, {"Object", "triobj_taken"}},
      {EmptyRemote, {.name = "Remote", .taken = "remote_taken", .window = "iner4", .spent = "remote2_taken"}},
      {Remote, {"Remote", "remote2_taken"}},
      {DeskKey, {"Key", "key4_taken"}},
  };
}

/// The grid's answer: the frame of each of its 49 lamps, row by row. Lit are the top and bottom rows and both
/// diagonals, an hourglass.
std::vector<int> hourglass() {
  std::vector<int> lamps;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      const bool lit = row == 0 || row == 6 || column == row || column == 6 - row;
      lamps.push_back(lit ? 2 : 1);
    }
  }
  return lamps;
}

/// Lets a child that does nothing still answer a press with its own frames and a click, so that it is seen to
/// have been pressed.
Effect answersPresses(const std::string& child) {
  return [child](Gamemc& room, Clip& clip) {
    Clip& button = clip.at(child);
    button.arm(Pointer::Tap, "press", [&room, &button](const PointerEvent&) {
      room.sound().playsound("but2");
      showPress(button);
    });
  };
}

void bedroom(RoomTable& room) {
  room.views["main1"] = {.clips = {"m1zm4", "m1zm1", "m1zm3"}, .loose = {{"obj1", Battery}}};
  room.views["zoom2"] = {.back = "main1", .sets = "num2_corrected"};
  room.views["zoom3"] = {.back = "main1", .clips = {"m1zm3"}};

  // The bedside drawer pulls open on a tap.
  room.clip("m1zm4").clickOnce({.flag = "num4_corrected"}).offers("mc", DrawerKey);

  // The television has no power until the sitting room's cabinet is open; then it waits for a remote.
  room.clip("m1zm1")
      .stage({.frame = 1, .flags = {"num8_corrected"}, .arm = [](Gamemc&, Clip&) {}})
      .socket({.frame = 2, .view = "main1", .item = Remote, .flag = "i16_hit"});

  // The wall safe: four buttons as the jewel box says, then the keypad as the sampler in the dressing room
  // shows.
  room.clip("m1zm3")
      .sequenceLock(
          {.parts = 4, .answer = {1, 4, 2, 1, 4, 3}, .flag = "num3_corrected", .clue = "num15_corrected"})
      .sequenceLock(
          {.frame = 7, .parts = 9, .answer = {8, 3, 4, 9, 2}, .flag = "puzzlesolved3", .label = "p2"})
      .offers("mc1", SquarePiece)
      .offers("mc2", SafeKey);
}

void sittingRoom(RoomTable& room) {
  room.views["main2"] = {.clips = {"m2zm8", "m2zm10", "m2zm11", "m5zm31"}, .loose = {{"obj6", RoundPiece}}};
  room.views["zoom8"] = {.back = "main2", .clips = {"m2zm8"}};
  room.views["zoom10"] = {.back = "main2", .clips = {"m2zm10"}};
  room.views["zoom11"] = {.back = "main2", .clips = {"m2zm11"}};
  room.views["zoom13"] = {.back = "main2", .clips = {"m5zm31"}};

  // The flower cabinet counts the flowers of the bedroom's picture; inside are the book and the power switch,
  // which its opening throws.
  room.clip("m2zm8")
      .dialLock({.answer = {7, 6, 5, 4, 3, 2}, .flag = "num8_corrected", .clue = "num2_corrected"})
      .offers("mc", Book)
      .then(answersPresses("sw"));
  // The lamp board lights the bathroom's hourglass.
  room.clip("m2zm11")
      .dialLock({.answer = hourglass(), .flag = "num11_corrected", .clue = "num30_corrected"})
      .offers("mc", Bulb);
  // The clock box takes the pictures of the book, which it keeps.
  room.clip("m5zm31")
      .dialLock({.answer = {4, 5, 1, 7}, .flag = "num31_corrected", .clue = "Clue1_saw"})
      .removes(Book)
      .offers("mc", WardrobeKey);
  // The writing desk holds the star chart and the abacus.
  room.clip("m2zm10").socket({.view = "zoom10", .item = DeskKey, .flag = "i17_hit"});
}

void wardrobeRoom(RoomTable& room) {
  room.views["main3"] = {.clips = {"m3zm15", "m3zm16", "door3"}, .loose = {{"obj2", StarPiece}}};
  room.views["zoom15"] = {.back = "main3", .clips = {"m3zm15"}};
  room.views["zoom16"] = {.back = "main3", .clips = {"m3zm16"}};

  // The wardrobe's coats give the jewel box its lengths; the jewel box gives the safe its order.
  room.clip("door3").socket({.view = "main3", .item = WardrobeKey, .flag = "i11_hit"});
  room.clip("m3zm15").dialLock({.answer = {3, 1, 2, 4}, .flag = "num15_corrected", .clue = "i11_hit"});
  // The luggage locker counts the stars of the desk's chart.
  room.clip("m3zm16")
      .dialLock({.answer = {4, 5, 2, 3, 6, 7}, .flag = "num16_corrected", .clue = "i17_hit"})
      .offers("mc1", BlueSuitcase);
}

void dressingRoom(RoomTable& room) {
  room.views["main4"] = {.clips = {"m4zm21", "m4zm23", "door4"},
                         .loose = {{"obj3", Battery}},
                         .takenAs = {{"obj3", "battery2_taken"}}};
  room.views["zoom21"] = {.back = "main4", .clips = {"m4zm21"}};
  room.views["zoom23"] = {.back = "main4", .clips = {"m4zm23"}};
  room.views["zoom27"] = {.back = "main4"};

  // The torch box follows the arrows that the bathroom's lamp throws.
  room.clip("m4zm21")
      .dialLock({.answer = {4, 2, 3}, .flag = "num21_corrected", .clue = "i7_hit"})
      .offers("mc", Torch);
  // The bead box counts the beads of the desk's abacus.
  room.clip("m4zm23")
      .dialLock({.answer = {4, 6, 7, 6}, .flag = "num23_corrected", .clue = "i17_hit"})
      .offers("mc", VanityCase);
  // The bathroom door: all that leads to the way out starts behind it, so the other rooms come first.
  room.clip("door4").socket({.view = "main4", .item = SafeKey, .flag = "i5_hit"});
}

void bathroom(RoomTable& room) {
  room.views["main5"] = {.clips = {"m5zm32"}, .loose = {{"obj4", TrianglePiece}}};
  room.views["zoom30"] = {.back = "main5", .sets = "num30_corrected"};
  room.clip("m5zm32").socket({.view = "main5", .item = Bulb, .flag = "i7_hit"});
}

void windows(RoomTable& room) {
  for (const char* window : {"iner1", "iner2", "iner3", "iner4", "iner5"}) {
    room.views[window] = {.clips = {std::string(window) + "mc"}};
  }
  // The picture book opens on its four signs for a while, as often as it is tapped.
  room.clip("iner1mc").clueReader({.flag = "Clue1_saw", .readings = {{.label = "p1"}}});
  // The vanity case opens once its four shapes are in, and holds a remote with an empty battery bay.
  room.clip("iner3mc")
      .slotPanel({.view = "iner3",
                  .slots = {{StarPiece, "i8_hit"},
                            {SquarePiece, "i4_hit"},
                            {TrianglePiece, "i14_hit"},
                            {RoundPiece, "i9_hit"}}})
      .offers("mc", EmptyRemote);
  room.clip("iner4mc")
      .socket({.view = "iner4", .item = Battery, .flag = "i2_hit", .count = 2})
      .offers("mc", Remote);
  // The torch's cap unscrews on a tap.
  room.clip("iner5mc").clickOnce({.flag = "Clue5_saw"}).offers("mc", DeskKey);
  room.clip("iner2mc").socket({.view = "iner2", .item = DrawerKey, .flag = "i3_hit"}).exits();
}

}  // namespace

RoomTable room12() {
  RoomTable room{.settings = {.store = "brellik12",
                              .dialCoins = CoinPolicy::Both,
                              .sequenceCoins = CoinPolicy::Both,
                              .spentAsGroup = true},
                 .items = items()};
  bedroom(room);
  sittingRoom(room);
  wardrobeRoom(room);
  dressingRoom(room);
  bathroom(room);
  windows(room);
  return room;
}

}  // namespace brellik
