#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

/// Level 10 inside the real shell.
class Hosted : public testing::Test {
 protected:
  Hosted() { saves.entries["room1"] = R"({"Index": 10, "mycoinvar": 1, "coinPoint": 0})"; }

  nlohmann::json stored(const std::string& name) { return nlohmann::json::parse(saves.entries.at(name)); }

  MemoryStorage saves;
};

TEST_F(Hosted, ALevelPaysForItsFiveLocksAndItsEndAcrossARestart) {
  Player(10, saves, Player::Hosted{}).playRoute("i9_hit");
  EXPECT_GT(stored("room1")["coinPoint"], 0);

  Player player(10, saves, Player::Hosted{});
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(stored("room1")["coinPoint"], 5 * 10 + 200);
  EXPECT_EQ(stored("room1")["Index"], 11);
  EXPECT_TRUE(stored("brellik10").empty());
}

TEST_F(Hosted, LeavingClearsTheRoomAndPaysNothing) {
  Player player(10, saves, Player::Hosted{});
  player.playRoute("num3_corrected");
  EXPECT_FALSE(stored("brellik10").empty());
  player.tap("Menu_bt");
  player.tap("optionPanel.levelSelect");
  player.wait(1000);
  EXPECT_TRUE(stored("brellik10").empty());
  EXPECT_EQ(stored("room1")["coinPoint"], 0);
  EXPECT_EQ(stored("room1")["Index"], 10);
  EXPECT_TRUE(player.audio().playing().empty());
}

}  // namespace
}  // namespace brellik
