// What level 14 adds to the engine: sockets that take one item again and again, and coins that come from its
// content rather than its locks.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

constexpr ObjectId kTracingSketch = 5;
constexpr ObjectId kMatchbox = 6;

class Attic : public RoomTest {
 protected:
  Attic() : RoomTest(14, "brellik14") {}

  bool allSet(int from, int to) {
    for (int n = from; n <= to; ++n) {
      if (!isSet("num" + std::to_string(n) + "_corrected")) return false;
    }
    return true;
  }
};

TEST_F(Attic, InsideTheShellTheEaselTheFifthCandleAndTheDoorPayAndNoLockDoes) {
  hosted().playRoute("num26_corrected");
  EXPECT_EQ(coins(), 10);  // The easel, and neither the paint box nor the colour chest.

  hosted().playRoute("num31_corrected");
  EXPECT_EQ(coins(), 20);  // The fifth candle, and not the plan chest.

  Player& player = hosted();
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 3 * 10 + 200);  // The door, then the first escape.
  EXPECT_TRUE(stored("brellik14").empty());
}

// Five quick presses light all five candles and spend the matchbox at the fifth. Left before the fifth
// candle has caught, the shelf pays nothing, but is found finished from then on.
TEST_F(Attic, QuickMatchesLightEveryCandleAndLeavingEarlyForgoesTheCoins) {
  Player& player = hosted();
  player.playRoute("num26_corrected");
  player.goTo("zoom7");
  player.select(kMatchbox);
  for (int press = 1; press <= 5; ++press) {
    EXPECT_EQ(held(kMatchbox), 1) << "before press " << press;
    player.tap("m1zm7");
  }
  EXPECT_TRUE(allSet(26, 30));
  EXPECT_EQ(held(kMatchbox), 0);
  EXPECT_FALSE(isSet("num7_corrected"));

  player.tap("backbtn");  // The main view shows the shelf too.
  player.settle();
  EXPECT_TRUE(isSet("num7_corrected"));
  EXPECT_EQ(player.room().clip().at("m1zm7").frame(), 2);
  EXPECT_EQ(held(kMatchbox), 0);
  EXPECT_EQ(coins(), 10);
}

// A visit after three matches shows three candles lit; the matchbox stays, but must be chosen again.
TEST_F(Attic, TheCandlesShowTheMatchesAlreadyStruck) {
  Player& player =
      resume(R"("currentlabel":"zoom7","num26_corrected":true,"num27_corrected":true,"num28_corrected":true,)"
             R"("inv1":[true,1,6,1])");
  player.settle();
  const Clip& shelf = player.room().clip().at("m1zm7");
  for (int candle = 1; candle <= 5; ++candle) {
    const Clip& sub = shelf.at("c" + std::to_string(candle));
    EXPECT_EQ(sub.frame(), candle <= 3 ? sub.lastFrame() : 1) << "candle " << candle;
  }
  EXPECT_EQ(held(kMatchbox), 1);
  EXPECT_EQ(player.room().inventory().selected(), 0);

  player.select(kMatchbox);
  player.touch("m1zm7");
  EXPECT_TRUE(isSet("num29_corrected"));
  EXPECT_EQ(held(kMatchbox), 1);
}

// The tracing sketch is not used up by its fourth tracing: it leaves as the first panel after it is done.
TEST_F(Attic, TheTracingSketchLeavesOnlyOnceTheLastPanelIsTraced) {
  Player& player =
      resume(R"("currentlabel":"zoom9","num31_corrected":true,"num32_corrected":true,"num33_corrected":true,)"
             R"("inv1":[true,1,5,1])");
  player.select(kTracingSketch);
  player.tap("m1zm9");
  EXPECT_TRUE(isSet("num34_corrected"));
  EXPECT_EQ(held(kTracingSketch), 1);
  player.settle();
  EXPECT_EQ(held(kTracingSketch), 0);
  EXPECT_TRUE(isSet("num9_corrected"));
}

}  // namespace
}  // namespace brellik
