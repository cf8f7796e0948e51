// What level 20 adds: inside the shell its end is the end of the game and its locks pay nothing; the casket
// waits for the painting, the egg for the ledger; and the vault door takes its key and its jewel lock in
// either order.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

constexpr ObjectId kEgg = 3;
constexpr ObjectId kKey = 4;

class Treasury : public RoomTest {
 protected:
  Treasury() : RoomTest(20, "brellik20") {}

  void taps(const std::string& clip, const std::vector<int>& parts) {
    for (const int part : parts) player().touch(clip + std::to_string(part));
  }
};

TEST_F(Treasury, InsideTheShellTheLastDoorLeadsToTheFinalPageAndNoLockPays) {
  Player& player = hosted();
  // The room's slow layer plays over the shell's own music.
  EXPECT_EQ(player.audio().playing("bgSound").size(), 2U);
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "Finalend");
  EXPECT_EQ(stored("room1")["coinPoint"], 0);
  EXPECT_EQ(stored("room1")["Index"], 20);
  EXPECT_TRUE(stored("brellik20").empty());
}

TEST_F(Treasury, ThePaintingSwapsWhereItHangsAndAThumbOnItsPlaqueOpensItsCloseUp) {
  Player& player = resume(R"("currentlabel":"main1")");
  player.tap("m1zm3.q1");
  EXPECT_EQ(player.view(), "main1");
  EXPECT_TRUE(player.find("m1zm3.q1")->glow().has_value());

  // The strips cover most of the frame, so the plaque under it must leave a whole thumb's width free.
  for (const Point point : {Point{360, 128}, {338, 106}, {382, 106}, {338, 150}, {382, 150}}) {
    player.tap(point);
    EXPECT_EQ(player.view(), "zoom3") << point.x << ", " << point.y;
    player.stepBack();
  }
}

TEST_F(Treasury, TheCasketListensOnlyOnceThePaintingIsWhole) {
  Player& player = resume(R"("currentlabel":"zoom1")");
  const auto turnFirstDialRound = [&] {
    for (int turn = 0; turn < 5; ++turn) player.touch("m1zm1.a1");
  };
  for (int part = 1; const int frame : {3, 5, 2, 4}) {
    for (int turn = 1; turn < frame; ++turn) player.touch("m1zm1.a" + std::to_string(part));
    ++part;
  }
  EXPECT_FALSE(isSet("num1_corrected"));
  turnFirstDialRound();
  EXPECT_FALSE(isSet("num1_corrected"));

  player.room().state().set("num3_corrected");
  turnFirstDialRound();
  EXPECT_TRUE(isSet("num1_corrected"));
  EXPECT_EQ(player.view(), "main1");
  EXPECT_TRUE(player.reach("m1zm2.mc"));
}

TEST_F(Treasury, TheEggsTilesMeanNothingUntilTheLedgerHasBeenRead) {
  Player& player =
      resume(R"("currentlabel":"main1","num1_corrected":true,"egg_taken":true,"inv1":[true,1,3,1])");
  const auto solve = [&] {
    player.goTo("iner1");
    taps("iner1mc.q", {1, 2, 2, 8, 6, 9, 7, 8});
  };
  solve();
  EXPECT_FALSE(isSet("num42_corrected"));
  EXPECT_EQ(player.find("iner1mc.q1")->frame(), 2);

  player.goTo("zoom4");
  EXPECT_TRUE(isSet("num4_corrected"));
  player.goTo("iner1");
  EXPECT_EQ(player.find("iner1mc.q1")->frame(), 4);
  player.tap("iner1mc.q1");
  ASSERT_TRUE(player.find("iner1mc.q1")->glow().has_value());
  EXPECT_EQ(player.find("iner1mc.q1")->glow()->colour, 0xFF0000U);
  player.touch("iner1mc.q1");
  EXPECT_FALSE(player.find("iner1mc.q1")->glow().has_value());

  solve();
  EXPECT_TRUE(isSet("num42_corrected"));
  player.touch("iner1mc.mc");
  player.stepBack();
  EXPECT_EQ(player.room().inventory().count(kEgg), 0);
  EXPECT_EQ(player.room().inventory().getspace(kKey), 1);
}

TEST_F(Treasury, TheKeyTurnedBeforeTheJewelLockWaitsForIt) {
  Player& player =
      resume(R"("currentlabel":"main1","key1_taken":true,"num42_corrected":true,"inv1":[true,1,4,1])");
  player.select(kKey);
  player.touch("m1zm6");
  EXPECT_EQ(player.find("m1zm6")->frame(), 11);
  EXPECT_FALSE(player.ended());
  EXPECT_TRUE(isSet("i4_hit"));

  player.goTo("zoom5");
  taps("m1zm5.a", {6, 4, 8, 3});
  EXPECT_TRUE(player.ended());
  EXPECT_TRUE(stored("brellik20").empty());
}

TEST_F(Treasury, ContinuingADoorThatWasOpeningFinishesTheLevel) {
  Player& player =
      resume(R"("currentlabel":"zoom5","i4_hit":true,"num5_corrected":true,"num6_corrected":true)");
  player.settle();
  EXPECT_TRUE(player.ended());
}

}  // namespace
}  // namespace brellik
