// What The Lounge adds to the engine: its pencil stand, its switches, the clues that only count once they
// show something, and the coins it asks of the shell.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

using testing::ElementsAre;

constexpr ObjectId kNewspaper = 4;
constexpr ObjectId kSketchbook = 25;
constexpr ObjectId kYellowPencil = 26;
constexpr ObjectId kRedPencil = 27;
constexpr ObjectId kGreenPencil = 28;
constexpr ObjectId kBluePencil = 29;

class Lounge : public RoomTest {
 protected:
  Lounge() : RoomTest(9, "brellik1") {}

  /// The slots' items, up to the first empty one.
  std::vector<ObjectId> carried() {
    std::vector<ObjectId> items;
    for (int k = 1; k <= Inventory::itemcount && player().room().inventory().slot(k).objectId != 0; ++k) {
      items.push_back(player().room().inventory().slot(k).objectId);
    }
    return items;
  }

  int frameOf(const std::string& path) { return player().find(path)->frame(); }

  void put(ObjectId pencil, int slot) {
    player().select(pencil);
    player().touch("m4zm29.c" + std::to_string(slot));
  }
};

const char* const kPencilsAndSketchbook =
    R"("inv1":[true,1,26,1],"inv2":[true,2,27,1],"inv3":[true,3,28,1],"inv4":[true,4,29,1],"inv5":[true,5,25,1])";

TEST_F(Lounge, PencilsAreNeverUsedUpAndOneMayStandInSeveralSlots) {
  Player& player = resume(std::string(R"("currentlabel":"zoom29",)") + kPencilsAndSketchbook);
  put(kRedPencil, 1);
  put(kRedPencil, 2);
  EXPECT_EQ(frameOf("m4zm29.c1"), 2);
  EXPECT_EQ(frameOf("m4zm29.c2"), 2);
  EXPECT_THAT(carried(), ElementsAre(kYellowPencil, kRedPencil, kGreenPencil, kBluePencil, kSketchbook));
  // Every press on a slot leaves nothing selected.
  EXPECT_EQ(player.room().inventory().selected(), 0);

  // Another pencil takes the slot's place; leaving empties every slot.
  put(kGreenPencil, 2);
  EXPECT_EQ(frameOf("m4zm29.c2"), 4);
  player.goTo("main4");
  player.goTo("zoom29");
  EXPECT_EQ(frameOf("m4zm29.c1"), 1);
  EXPECT_EQ(frameOf("m4zm29.c2"), 1);
}

TEST_F(Lounge, ThePencilsInTheSketchbooksOrderOpenTheWayOutOnlyOnceItIsRead) {
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read ? "read" : "unread");
    Player& player = resume(std::string(R"("currentlabel":"zoom29",)") + kPencilsAndSketchbook +
                            (read ? R"(,"Clue4_saw":true)" : ""));
    put(kRedPencil, 1);
    put(kGreenPencil, 2);
    put(kBluePencil, 3);
    EXPECT_FALSE(isSet("num29_corrected"));
    put(kYellowPencil, 4);
    // Solved, the stand sends the player to the door, whose opening ends the level and clears its store.
    EXPECT_EQ(player.ended(), read);
    if (read) {
      EXPECT_EQ(saves.entries.at("brellik1"), "{}");
    } else {
      EXPECT_FALSE(isSet("num29_corrected"));
      EXPECT_EQ(player.view(), "zoom29");
      EXPECT_EQ(carried().size(), 5U);
    }
  }
}

TEST_F(Lounge, AllFourSwitchesMustBeOnInOneVisitToLightThePainting) {
  Player& player = resume(R"("currentlabel":"zoom16","num18_corrected":true,"i17_hit":true)");
  EXPECT_EQ(frameOf("m3zm16"), 11);
  for (const char* lever : {"m3zm16.c1", "m3zm16.c2", "m3zm16.c3"}) player.touch(lever);
  player.goTo("main3");
  EXPECT_EQ(frameOf("m3zm17"), 1);
  player.goTo("zoom16");
  EXPECT_EQ(frameOf("m3zm16.c1"), 1);

  // A switch that is on stays on, and counts once.
  for (const char* lever : {"m3zm16.c1", "m3zm16.c1", "m3zm16.c2", "m3zm16.c3"}) player.touch(lever);
  EXPECT_FALSE(isSet("num16_corrected"));
  player.touch("m3zm16.c4");
  EXPECT_TRUE(isSet("num16_corrected"));
  EXPECT_EQ(frameOf("m3zm16"), 12);
  player.goTo("main3");
  EXPECT_EQ(frameOf("m3zm17"), 2);
}

TEST_F(Lounge, AScreenOrPaintingIsAClueOnlyOnceItShowsSomething) {
  struct Case {
    const char* view;
    const char* shows;
    const char* clue;
  };
  for (const Case& clue :
       {Case{"zoom3", "i12_hit", "num3_corrected"}, Case{"zoom17", "num16_corrected", "num17_corrected"}}) {
    SCOPED_TRACE(clue.view);
    resume(std::string(R"("currentlabel":")") + clue.view + R"(")");
    EXPECT_FALSE(isSet(clue.clue));
    resume(std::string(R"("currentlabel":")") + clue.view + R"(",")" + clue.shows + R"(":true)");
    EXPECT_TRUE(isSet(clue.clue));
  }
}

TEST_F(Lounge, TheNewspaperGoesOnceTheRecordPlayerHasOpened) {
  resume(R"("currentlabel":"main1","newspaper_taken":true,"num5_corrected":true,"inv1":[true,1,4,1])");
  EXPECT_TRUE(carried().empty());
  resume(R"("currentlabel":"main1","newspaper_taken":true,"inv1":[true,1,4,1])");
  EXPECT_THAT(carried(), ElementsAre(kNewspaper));
}

TEST_F(Lounge, InsideTheShellEachOfItsFiveLocksPaysOnceAndTheEndPaysForTheFirstCompletion) {
  // The card box, the record player and the keypad open the door.
  hosted().playRoute("puzzlesolved6");
  EXPECT_EQ(coins(), 3 * 10);
  EXPECT_TRUE(stored().contains("num6_corrected"));

  Player& player = hosted();
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 5 * 10 + 200);
  EXPECT_EQ(stored("room1")["Index"], 10);
  EXPECT_TRUE(stored().empty());
}

}  // namespace
}  // namespace brellik
