// Level 12 inside the shell: its nine lock openings, the two stages of the wall safe among them, each pay.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

class GuestSuite : public testing::Test {
 protected:
  GuestSuite() { saves.entries["room1"] = R"({"Index": 12, "mycoinvar": 1, "coinPoint": 0})"; }

  int coins() { return nlohmann::json::parse(saves.entries.at("room1"))["coinPoint"]; }

  MemoryStorage saves;
};

TEST_F(GuestSuite, PaysForEachOpeningAndForItsEndAcrossARestart) {
  // Up to the safe's first stage: the cabinet, the clock box and the jewel box.
  Player(12, saves, Player::Hosted{}).playRoute("num3_corrected");
  EXPECT_EQ(coins(), 3 * 10);

  Player player(12, saves, Player::Hosted{});
  player.playRoute("puzzlesolved3");
  EXPECT_EQ(coins(), 4 * 10);
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 9 * 10 + 200);
  EXPECT_EQ(nlohmann::json::parse(saves.entries.at("room1"))["Index"], 13);
}

}  // namespace
}  // namespace brellik
