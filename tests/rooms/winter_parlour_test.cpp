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

// The present under the tree opens for a tap on it or for a look at it close; its tag, the way to the
// close-up, lies clear of it, so that both can be pressed on the tree's view.
TEST_F(WinterParlour, ThePresentOpensForALookAtItCloseAsForATap) {
  constexpr ObjectId kRightHalf = 9;
  for (const char* way : {"m3zm19", "zoom19"}) {
    SCOPED_TRACE(way);
    Player& player = resume(R"("currentlabel":"main3")");
    ASSERT_FALSE(player.reach("m3zm19.mc"));
    player.touch(way);
    if (player.view() == "zoom19") {
      EXPECT_EQ(player.find("boxedHalf")->frame(), 1);  // The painting's half stands in it.
      player.touch("boxedHalf.main3");                  // A tap on it goes back to where it is taken.
    }
    ASSERT_EQ(player.view(), "main3");
    EXPECT_EQ(stored()["num19_corrected"], true);
    const Clip& present = *player.find("m3zm19");
    EXPECT_EQ(present.frame(), present.lastFrame());

    player.touch("m3zm19.mc");
    EXPECT_EQ(held(kRightHalf), 1);
    player.touch("zoom19");
    EXPECT_EQ(player.find("boxedHalf")->frame(), 2);  // Taken, it is gone from the close-up too.
  }
}

}  // namespace
}  // namespace brellik
