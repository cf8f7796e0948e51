// What level 13 adds to the engine: a clue made of three others, and which of its locks pay.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

class Kitchen : public testing::Test {
 protected:
  /// Continues a game saved with these JSON members.
  Player& resume(const std::string& members) {
    saves.entries["brellik13"] = R"({"saved":"saved",)" + members + "}";
    player_ = std::make_unique<Player>(13, saves);
    return *player_;
  }

  void turn(const std::string& lock, const std::vector<int>& frames) {
    for (std::size_t n = 0; n < frames.size(); ++n) {
      for (int taps = 1; taps < frames[n]; ++taps) player_->tap(lock + ".a" + std::to_string(n + 1));
    }
  }

  bool isSet(const std::string& flag) { return player_->room().state().isSet(flag); }
  int coins() { return nlohmann::json::parse(saves.entries.at("room1"))["coinPoint"]; }

  MemoryStorage saves;

 private:
  std::unique_ptr<Player> player_;
};

TEST_F(Kitchen, TheSpiceCabinetListensOnlyOnceAllThreeOfItsCluesHaveBeenSeen) {
  for (const char* missing : {"num1_corrected", "num22_corrected", "i14_hit"}) {
    std::string members = R"("currentlabel":"zoom7")";
    for (const char* clue : {"num1_corrected", "num22_corrected", "i14_hit"}) {
      if (std::string(clue) != missing) members += std::string(",\"") + clue + "\":true";
    }
    resume(members);
    turn("m2zm7", {8, 6, 4});
    EXPECT_FALSE(isSet("puzzlesolved7")) << "without " << missing;
    EXPECT_FALSE(isSet("num7_corrected")) << "without " << missing;
  }

  Player& player =
      resume(R"("currentlabel":"main2","num1_corrected":true,"num22_corrected":true,"i14_hit":true)");
  EXPECT_TRUE(isSet("puzzlesolved7"));
  player.goTo("zoom7");
  turn("m2zm7", {8, 6, 4});
  EXPECT_TRUE(isSet("num7_corrected"));
  player.settle();
  EXPECT_TRUE(player.reach("m2zm7.mc"));
}

// Dial locks pay when they wait for no clue, sequence locks when they do: the bread bin, the padlock and the
// safe, and nothing else.
TEST_F(Kitchen, InsideTheShellThreeLocksAndTheFirstEscapePay) {
  saves.entries["room1"] = R"({"Index": 13, "mycoinvar": 1, "coinPoint": 0})";
  Player(13, saves, Player::Hosted{}).playRoute("num3_corrected");
  EXPECT_EQ(coins(), 10);  // The bread bin, and not the spice cabinet.

  Player(13, saves, Player::Hosted{}).playRoute("star3_taken");
  EXPECT_EQ(coins(), 20);  // The padlock, and neither the radio nor the tiles.

  Player player(13, saves, Player::Hosted{});
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 3 * 10 + 200);
  EXPECT_TRUE(nlohmann::json::parse(saves.entries.at("brellik13")).empty());
}

}  // namespace
}  // namespace brellik
