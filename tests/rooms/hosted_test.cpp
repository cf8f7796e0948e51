/*
 * Plays level 10 within the shell, once to its end with a restart halfway and once left early, and
 * checks what the shell's coins, its record of the level and the room's own save hold afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

/// Level 10 inside the real shell.
class Hosted : public RoomTest {
 protected:
  Hosted() : RoomTest(10, "brellik10") {}
};

TEST_F(Hosted, ALevelPaysForItsFiveLocksAndItsEndAcrossARestart) {
  hosted().playRoute("i9_hit");
  EXPECT_GT(coins(), 0);

  Player& player = hosted();
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  // Ten for each lock and 200 for the end make 250, including what was earned before the restart.
  EXPECT_EQ(coins(), 5 * 10 + 200);
  EXPECT_EQ(stored("room1")["Index"], 11);
  EXPECT_TRUE(stored().empty());
}

TEST_F(Hosted, LeavingClearsTheRoomAndPaysNothing) {
  Player& player = hosted();
  player.playRoute("num3_corrected");
  EXPECT_FALSE(stored().empty());
  player.tap("Menu_bt");
  player.tap("optionPanel.levelSelect");
  player.wait(1000);
  EXPECT_TRUE(stored().empty());
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(stored("room1")["Index"], 10);
  EXPECT_TRUE(player.audio().playing().empty());
}

}  // namespace
}  // namespace brellik
