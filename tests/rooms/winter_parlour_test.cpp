// What The Winter Parlour adds to the checks of every room: every lock pays, the clock does not, and the ways
// to the front hall and to two clues appear only with what uncovers them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

class WinterParlour : public RoomTest {
 protected:
  WinterParlour() : RoomTest(16, "brellik16") {}
};

// The sideboard drawer and the candle box pay, the cuckoo clock between them does not, the tree box pays
// though it waits for no clue; in all, eight locks and the first finish.
TEST_F(WinterParlour, AsksTheShellForEachOfItsEightLocksAndNotForTheClock) {
  Player& player = hosted();
  player.playRoute("key1_taken");
  ASSERT_TRUE(isSet("num7_corrected"));
  EXPECT_EQ(coins(), 2 * 10);
  player.playRoute("opener_taken");
  EXPECT_EQ(coins(), 3 * 10);

  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 8 * 10 + 200);
  EXPECT_EQ(stored("room1")["Index"], 17);
  EXPECT_TRUE(stored().empty());
}

TEST_F(WinterParlour, TheHallAndTwoCluesShowTheirWaysOnlyOnceUncovered) {
  struct Way {
    const char* view;
    const char* button;
    const char* uncoveredBy;
  };
  for (const Way& way :
       {Way{"main4", "door4.main5", "i8_hit"}, Way{"zoom13", "m3zm13.zoom14", "num13_corrected"},
        Way{"main3", "m3zm20.zoom18", "i13_hit"}}) {
    for (const bool uncovered : {false, true}) {
      SCOPED_TRACE(std::string(way.button) + (uncovered ? " uncovered" : " covered"));
      Player& player = resume(std::string(R"("currentlabel":")") + way.view + "\"" +
                              (uncovered ? std::string(",\"") + way.uncoveredBy + "\":true" : ""));
      ASSERT_EQ(player.view(), way.view);
      EXPECT_EQ(player.reach(way.button).has_value(), uncovered);
    }
  }
}

}  // namespace
}  // namespace brellik
