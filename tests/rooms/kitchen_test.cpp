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

// The kettle is rebuilt from its flags at every entry, and the water poured into it must come back with it,
// before the ring is lit and after.
TEST_F(Kitchen, TheWaterStaysInTheKettleAtEveryEntryAndAfterContinue) {
  resume(R"("currentlabel":"main5","inv1":[true,1,17,1],"inv2":[true,2,15,1])");
  const auto waterIsIn = [this] {
    const Clip& water = player().room().clip().at("m5zm27.c1");
    return water.frame() == water.lastFrame();
  };
  for (const auto& [item, flag] : {std::pair{17, "i17_hit"}, std::pair{15, "i15_hit"}}) {
    SCOPED_TRACE(flag);
    player().goTo("main5");
    player().select(item);
    player().touch("m5zm27");
    ASSERT_TRUE(isSet(flag));
    EXPECT_TRUE(waterIsIn()) << "as it goes in";
    player().goTo("main4");
    player().goTo("main5");
    EXPECT_TRUE(waterIsIn()) << "back in the pantry";
    reload();
    EXPECT_TRUE(waterIsIn()) << "after Continue";
  }
}

}  // namespace
}  // namespace brellik
