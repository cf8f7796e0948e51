// What The Conservatory adds to the checks of every room: its coins, and the case that two things open.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

class Conservatory : public RoomTest {
 protected:
  Conservatory() : RoomTest(11, "brellik11") {}
};

// Each of the four locks pays once, the fountain's too, which waits for no clue; then the first finish.
TEST_F(Conservatory, AsksTheShellForItsFourLocksAndItsEnd) {
  Player& player = hosted();
  player.playRoute("num18_corrected");
  EXPECT_EQ(coins(), 2 * 10);
  player.playRoute("heart2_taken");
  EXPECT_EQ(coins(), 3 * 10);

  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 4 * 10 + 200);
  EXPECT_EQ(stored("room1")["Index"], 12);
  EXPECT_TRUE(stored().empty());
}

TEST_F(Conservatory, TheTrayMayBePlantedBeforeTheCaseIsUnscrewed) {
  Player& player = resume(R"("currentlabel":"zoom17","num19_corrected":true,"screwdriver_taken":true,)"
                          R"("inv1":[true,1,15,1])");
  const std::vector<int> plan = {1, 1, 2, 1, 1, 1, 2, 2, 2, 3, 1, 5, 2, 1, 1,
                                 3, 3, 5, 2, 1, 4, 4, 3, 5, 2, 4, 4, 1, 1, 1};
  for (std::size_t n = 0; n < plan.size(); ++n) {
    for (int taps = 1; taps < plan[n]; ++taps) player.tap("m3zm17.a" + std::to_string(n + 1));
  }
  player.settle();
  EXPECT_EQ(player.view(), "zoom16");
  EXPECT_EQ(player.find("m3zm16")->frame(), 1);
  EXPECT_EQ(player.find("tray")->frame(), 2) << "the case's close-up shows the tray planted";

  player.select(15);
  player.touch("m3zm16");
  EXPECT_TRUE(isSet("num16_corrected"));
  player.touch("m3zm16.mc");
  EXPECT_TRUE(isSet("heart1_taken"));
}

}  // namespace
}  // namespace brellik
