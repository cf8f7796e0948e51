// What level 13 adds to the engine: a clue made of three others, and which of its locks pay.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

class Kitchen : public RoomTest {
 protected:
  Kitchen() : RoomTest(13, "brellik13") {}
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
  hosted().playRoute("num3_corrected");
  EXPECT_EQ(coins(), 10);  // The bread bin, and not the spice cabinet.

  hosted().playRoute("star3_taken");
  EXPECT_EQ(coins(), 20);  // The padlock, and neither the radio nor the tiles.

  Player& player = hosted();
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 3 * 10 + 200);
  EXPECT_TRUE(stored().empty());
}

}  // namespace
}  // namespace brellik
