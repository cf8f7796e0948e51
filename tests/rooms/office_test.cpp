// What level 15 adds: every lock pays, the records room opens with its door, the reading stand's lens has a
// close-up once it holds the magnifier, and the projector's lever shows its clocks again as often as it is
// pulled, springing the table's drawer the first time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

class Office : public RoomTest {
 protected:
  Office() : RoomTest(15, "brellik15") {}
};

TEST_F(Office, InsideTheShellEachOfTheFiveLocksPaysOnce) {
  // The stationery box, the strongbox and the pigeonholes.
  hosted().playRoute("num12_corrected");
  EXPECT_EQ(coins(), 3 * 10);

  // Taken up again, the open locks ask for nothing more; the keypad and the key safe pay.
  Player& player = hosted();
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 5 * 10 + 200);
}

TEST_F(Office, TheWayToTheRecordsRoomOpensWithTheKeypadDoor) {
  Player& shut = resume(R"("currentlabel":"main1","i6_hit":true)");
  EXPECT_FALSE(shut.reach("door1.main2"));
  EXPECT_TRUE(shut.reach("door1.zoom12"));

  Player& open = resume(R"("currentlabel":"main1","num12_corrected":true)");
  open.settle();
  EXPECT_TRUE(isSet("num13_corrected"));
  EXPECT_TRUE(open.reach("door1.main2"));
  EXPECT_FALSE(open.reach("door1.zoom12"));
}

TEST_F(Office, TheReadingStandsLensCanBeLookedAtCloseOnceTheMagnifierIsOnIt) {
  Player& waiting = resume(R"("currentlabel":"main1","i5_hit":true,"i4_hit":true)");
  EXPECT_FALSE(waiting.reach("m1zm10.zoom10"));

  Player& read = resume(R"("currentlabel":"main1","i5_hit":true,"i4_hit":true,"i6_hit":true)");
  read.touch("m1zm10.zoom10");
  EXPECT_EQ(read.view(), "zoom10");
  read.stepBack();
  EXPECT_EQ(read.view(), "main1");
}

TEST_F(Office, TheProjectorsLeverReplaysTheClocksAndSpringsTheTableDrawer) {
  Player& player = resume(R"("currentlabel":"zoom19","i12_hit":true)");
  Clip& projector = player.room().clip().at("m2zm19");
  ASSERT_EQ(projector.frame(), projector.lastFrame());

  for (int pull = 0; pull < 2; ++pull) {
    player.tap("m2zm19.qqq");
    EXPECT_LT(projector.frame(), projector.lastFrame()) << "pull " << pull;
    EXPECT_TRUE(player.room().state().isSet("num18_corrected"));
    player.settle();
    EXPECT_EQ(projector.frame(), projector.lastFrame());
    EXPECT_TRUE(player.reach("m2zm19.qqq")) << "pull " << pull;
  }

  // The drawer was shut all along; it is found open, with no animation, and its fuse waits in it.
  player.goTo("zoom18");
  Clip& drawer = player.room().clip().at("m2zm18");
  EXPECT_EQ(drawer.frame(), drawer.lastFrame());
  EXPECT_TRUE(player.reach("m2zm18.mc"));
}

}  // namespace
}  // namespace brellik
