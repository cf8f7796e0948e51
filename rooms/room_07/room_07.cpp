// Level 7, The Nursery: a cot side with the toys and a door side with the wardrobe. The doll takes its
// shapes, the wheels of two boxes and of the door are set by what the toys show, and the door wants three
// buttons.

#include "room_engine/gamemc.h"
#include "rooms/room_07/toys.h"
#include "rooms/rooms.h"

namespace brellik {
namespace {

using namespace nursery;

enum : ObjectId {
  Button = 2,
  ScrewDriver,
  StarShape,
  MoonShape,
  HeartShape,
  FlowerShape,
  DoorKey,
  WardrobeKey,
  Knife,
  CluePaper,
};

RoomSettings settings() {
  return {
      .store = "brellik7",
      .title = {.play = "play_btn", .resume = "load_btn", .more = "more_btn", .onTap = true, .sound = "but1"},
      .pickUpSound = "itemcollect",
      .entryMarksSaved = false,
      .walkthroughByShell = true,
      // Its own links, each on a whole tap, in place of the HUD's hint, games, social and store buttons.
      .links = {{.clip = "hintLink", .setting = "hint_url", .acts = Pointer::Tap, .sound = "but1"},
                {.clip = "developerLink", .setting = "app_url", .acts = Pointer::Tap},
                {.clip = "socialLink", .setting = "social_url", .acts = Pointer::Tap, .sound = "but1"}},
      // The night lamp's glow greets every view, however it is entered, and nothing else moves between them.
      .viewEffect = "lighting",
      .handOnBackAndClose = false};
}

std::map<ObjectId, Item> items() {
  return {
      {Button, {.name = "Button", .taken = "obj_taken2", .counted = true}},
      {ScrewDriver, {"Screw Driver", "obj_taken3"}},
      {StarShape, {"Shape", "obj_taken4"}},
      {MoonShape, {"Shape", "obj_taken5"}},
      {HeartShape, {"Shape", "obj_taken6"}},
      {FlowerShape, {"Shape", "obj_taken7"}},
      {DoorKey, {"Key", "obj_taken8"}},
      {WardrobeKey, {"Key", "obj_taken9"}},
      {Knife, {"Knife", "obj_taken10"}},
      {CluePaper, {.name = "Clue Paper", .taken = "obj_taken11", .window = "iner1"}},
  };
}

/// A view's one pick-up that lies loose in it.
std::map<std::string, ObjectId> loose(int number) { return {{object(number).child, object(number).item}}; }

/// A close-up's `own` mirrors, and the chest of drawers' two drawers in the room behind it, open or shut as
/// they were left.
std::map<std::string, std::string> chestBehind(std::map<std::string, std::string> own = {}) {
  own.insert({{"farDrawer1", "open1"}, {"farDrawer2", "open2"}});
  return own;
}

void cotSide(RoomTable& room) {
  // The small copies follow each step: the doll's shapes, ribbon, top and little doll one by one.
  room.views["main1"] = {.loose = loose(5),
                         .mirrors = {{"smallDrawer1", "open1"},
                                     {"smallDrawer2", "open2"},
                                     {"smallSewingTin", "obj_taken21"},
                                     {"smallChest", "puzzlesolved1"},
                                     {"smallStar", "obj_hit4"},
                                     {"smallMoon", "obj_hit5"},
                                     {"smallHeart", "obj_hit6"},
                                     {"smallFlower", "obj_hit7"},
                                     {"smallRibbon", "obj_hit10"},
                                     {"smallDollTop", "obj_hit3"},
                                     {"smallLittleDoll", "Clue2_saw"},
                                     {"smallKnife", "obj_taken10"}}};
  // Each drawer's close-up shows the other drawer too, open or shut as it was left.
  room.views["zoom2"] = {.back = "main1", .clips = {"drawer1"}, .mirrors = {{"nearDrawer2", "open2"}}};
  room.views["zoom4"] = {.back = "main1", .loose = loose(5), .mirrors = chestBehind()};
  room.views["zoom5"] = {.back = "main1", .clips = {"doll"}, .mirrors = chestBehind()};
  room.views["zoom6"] = {.back = "main1",
                         .clips = {"drawer2"},
                         .mirrors = chestBehind({{"nearTin", "obj_taken21"}, {"nearDrawer1", "open1"}})};
  room.views["zoom7"] = {.back = "main1", .clips = {"screwdriverBox"}};
  room.views["zoom11"] = {.back = "main1", .clips = {"buttonBox1"}, .mirrors = chestBehind()};
  room.views["zoom13"] = {.back = "main1", .clips = {"knifeHolder"}};

  toggleDrawer(room.clip("drawer1"), "open1", 4, 2);
  toggleDrawer(room.clip("drawer2"), "open2", 9, 4);
  buttonBox(room.clip("buttonBox1"), 21);
  offers(room.clip("knifeHolder"), 10);

  // The bead box counts the balloons of the toy house; its screwdriver opens the doll's back.
  ClipRules& chest =
      room.clip("screwdriverBox")
          .stage(wheels(
              {.answer = {5, 4, 3, 2}, .clue = "Clue1_saw", .flag = "puzzlesolved1", .paysCoins = true}));
  offers(locksInput(chest, 2, 9), 3);

  // The doll: four shapes in her hollows, the ribbon cut, her back unscrewed, and the little doll inside
  // holds the picture of the towers.
  ClipRules& doll =
      room.clip("doll").stage(shapeSorter("zoom5", {StarShape, MoonShape, HeartShape, FlowerShape}));
  doll.socket({.frame = 2, .view = "zoom5", .item = Knife, .flag = "obj_hit10"});
  locksInput(doll, 3, 39).socket({.frame = 40, .view = "zoom5", .item = ScrewDriver, .flag = "obj_hit3"});
  locksInput(doll, 41, 164).hotspot({.frame = 165, .child = "mc", .flag = "Clue2_saw"});
  locksInput(doll, 166, 169);
}

void doorSide(RoomTable& room) {
  room.views["main2"] = {.clips = {"door", "great"},
                         .loose = loose(6),
                         .mirrors = {{"smallDrawer3", "open3"},
                                     {"smallHatbox", "obj_taken22"},
                                     {"smallBox", "puzzlesolved2"},
                                     {"smallWardrobe", "obj_hit9"},
                                     {"smallPaper", "obj_taken11"},
                                     {"smallKey", "obj_taken9"}}};
  // The dresser's drawer shows in the room behind the close-ups round it as it was left.
  room.views["zoom1"] = {.back = "main2", .loose = loose(6), .mirrors = {{"farDrawer3", "open3"}}};
  room.views["zoom3"] = {.back = "main2", .clips = {"drawer3"}, .mirrors = {{"nearTin", "obj_taken22"}}};
  // The key box and the round tin show behind the doll's house as they are, and the door's lock too behind
  // the hooks and the wardrobe.
  room.views["zoom8"] = {
      .back = "main2",
      .clips = {"clueClip"},
      .mirrors = {{"farBox", "puzzlesolved2"}, {"farTin", "obj_taken22"}, {"farDrawer3", "open3"}}};
  room.views["zoom9"] = {.back = "main2", .clips = {"keyBox"}};
  room.views["zoom10"] = {.back = "main2", .clips = {"buttonBox2"}, .mirrors = {{"farDrawer3", "open3"}}};
  room.views["zoom12"] = {.back = "main2",
                          .clips = {"keyHolder"},
                          .mirrors = {{"farButtons", "obj_hit2"},
                                      {"farHands", "puzzlesolved3"},
                                      {"farBox", "puzzlesolved2"},
                                      {"farTin", "obj_taken22"}}};
  room.views["zoom14"] = {.back = "main2", .clips = {"lock"}};
  room.views["zoom15"] = {.back = "main2",
                          .clips = {"soba"},
                          .mirrors = {{"farButtons", "obj_hit2"}, {"farHands", "puzzlesolved3"}}};
  room.views["iner1"] = {.sets = "Clue3_saw"};

  toggleDrawer(room.clip("drawer3"), "open3", 14, 7);
  buttonBox(room.clip("buttonBox2"), 22);
  offers(room.clip("keyHolder"), 9);
  // Each neighbour of the doll's house comes to its window with its balloons, for as long as it takes to
  // count.
  room.clip("clueClip")
      .clueReader({.flag = "Clue1_saw",
                   .readings = {{.child = "mc1", .from = 2, .until = 25},
                                {.child = "mc2", .from = 26, .until = 50},
                                {.child = "mc3", .from = 51, .until = 75},
                                {.child = "mc4", .from = 76}}});

  // The key box's sliders rise as high as the towers inside the doll.
  ClipRules& box = room.clip("keyBox").stage(
      wheels({.answer = {4, 3, 5, 2}, .clue = "Clue2_saw", .flag = "puzzlesolved2", .paysCoins = true}));
  offers(locksInput(box, 2, 14), 8);

  // `soba` is the wardrobe, which the little key opens.
  ClipRules& wardrobe = room.clip("soba").socket({.view = "zoom15", .item = WardrobeKey, .flag = "obj_hit9"});
  offers(locksInput(wardrobe, 2, 24), 11);

  // The door's lock: three buttons, then its clock hands as the paper draws them, then the key.
  ClipRules& lock = room.clip("lock")
                        .socket({.view = "zoom14", .item = Button, .flag = "obj_hit2", .count = 3})
                        .stage(wheels({.frame = 2,
                                       .answer = {2, 3, 1, 2},
                                       .clue = "Clue3_saw",
                                       .flag = "puzzlesolved3",
                                       .opensFrom = 3,
                                       .removes = CluePaper}));
  locksInput(lock, 3, 9).socket({.frame = 10, .view = "zoom14", .item = DoorKey, .flag = "obj_hit8"});
  locksInput(lock, 11, 29).bouncesTo("main2");

  // The door shows the lock's progress, and opens once its key has turned.
  const auto waits = [](Gamemc&, Clip&) {};
  const auto opensOnceTheKeyHasTurned = [](Gamemc& game, Clip& clip) {
    if (game.state().isSet("obj_hit8")) clip.gotoAndPlay(4);
  };
  ClipRules& door = room.clip("door")
                        .stage({.frame = 1, .flags = {"obj_hit2"}, .arm = waits})
                        .stage({.frame = 2, .flags = {"puzzlesolved3"}, .arm = waits})
                        .stage({.frame = 3, .arm = opensOnceTheKeyHasTurned, .rests = true});
  locksInput(door, 4, 29).then([](Gamemc& game, Clip&) { game.clip().at("great").gotoAndPlay(2); });
  // `great`, the glow of the way out, ends the level.
  locksInput(room.clip("great"), 2, 18).exits();
}

}  // namespace

RoomTable room07() {
  RoomTable room{.settings = settings(), .items = items()};
  cotSide(room);
  doorSide(room);
  return room;
}

}  // namespace brellik
