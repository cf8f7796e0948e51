// What level 17 adds: which of its locks pay, the hatch that only the trolley uncovers, the toolbox that
// opens at a look, and a way back to the bench from everywhere beyond its door.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

class Workshop : public testing::Test {
 protected:
  /// Continues a game saved with these JSON members, by itself or inside the shell.
  Player& resume(const std::string& members, bool hosted = false) {
    saves.entries["brellik17"] = R"({"saved":"saved",)" + members + "}";
    player_ =
        hosted ? std::make_unique<Player>(17, saves, Player::Hosted{}) : std::make_unique<Player>(17, saves);
    return *player_;
  }

  void turn(const std::string& lock, const std::vector<int>& frames) {
    for (std::size_t n = 0; n < frames.size(); ++n) {
      for (int taps = 1; taps < frames[n]; ++taps) player_->tap(lock + ".a" + std::to_string(n + 1));
    }
  }

  bool isSet(const std::string& flag) { return player_->room().state().isSet(flag); }
  int coins() { return nlohmann::json::parse(saves.entries.at("room1"))["coinPoint"]; }
  auto timesHeard(const std::string& sound) {
    return std::count(player_->audio().started.begin(), player_->audio().started.end(), sound);
  }

  MemoryStorage saves;

 private:
  std::unique_ptr<Player> player_;
};

// Dial locks pay when they wait for no clue, sequence locks always: the locker, the tool safe, the door
// release, the plier box and the keypad, and neither the parts cabinet nor the time switch.
TEST_F(Workshop, InsideTheShellFiveLocksPayAndALockSolvedOnTheBenchPaysOnce) {
  saves.entries["room1"] = R"({"Index": 17, "mycoinvar": 1, "coinPoint": 0})";
  Player& player = resume(R"("currentlabel":"main1")", true);
  // The small copies of the bench's three locks lie under these.
  for (const char* button : {"zoom3", "zoom4", "zoom5"}) player.find(button)->setVisible(false);
  turn("m1zm5", {5, 4, 5, 2});
  EXPECT_TRUE(isSet("num5_corrected"));
  EXPECT_EQ(coins(), 10);

  // The other two locks of the bench were armed before it; their parts must not open it again.
  player.room().enabletrue();
  turn("m1zm4", {2, 2, 2});
  turn("m1zm3", {2, 2, 2, 2});
  player.settle();
  EXPECT_EQ(timesHeard("cub"), 1);
  EXPECT_EQ(coins(), 10);

  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 5 * 10 + 200);
  EXPECT_TRUE(nlohmann::json::parse(saves.entries.at("brellik17")).empty());
}

TEST_F(Workshop, TheHatchIsThereOnlyOnceTheTrolleyHasRolledAside) {
  Player& player = resume(R"("currentlabel":"main3")");
  EXPECT_FALSE(player.reach("m3zm16.zoom17"));

  Player& after = resume(R"("currentlabel":"main3","i3_hit":true)");
  after.touch("m3zm16.zoom17");
  EXPECT_EQ(after.view(), "zoom17");
  EXPECT_TRUE(isSet("num17_corrected"));
}

TEST_F(Workshop, ALookAtTheToolboxsCatchOpensIt) {
  Player& player = resume(R"("currentlabel":"main1")");
  player.touch("catch.zoom6");
  EXPECT_EQ(player.view(), "zoom6");
  player.stepBack();
  EXPECT_FALSE(player.reach("catch.zoom6"));
  player.touch("m1zm6.mc");
  EXPECT_TRUE(isSet("key2_taken"));
}

TEST_F(Workshop, FromBeyondTheDoorTheWayLeadsBackToTheBench) {
  for (const char* view : {"main2", "main3", "main4", "zoom11", "zoom17", "zoom18"}) {
    Player& player = resume(std::string(R"("currentlabel":")") + view + R"(","i5_hit":true,"i3_hit":true)");
    ASSERT_EQ(player.view(), view);
    player.goTo("main1");
    EXPECT_EQ(player.view(), "main1") << "from " << view;
    EXPECT_TRUE(player.reach("door1.main2")) << "from " << view;
  }
}

}  // namespace
}  // namespace brellik
