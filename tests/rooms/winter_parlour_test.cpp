// What The Winter Parlour adds to the checks of every room: every lock pays, the clock does not, and the ways
// to the front hall and to two clues appear only with what uncovers them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

nlohmann::json stored(const MemoryStorage& saves, const std::string& name) {
  return nlohmann::json::parse(saves.entries.at(name));
}

// The sideboard drawer and the candle box pay, the cuckoo clock between them does not, the tree box pays
// though it waits for no clue; in all, eight locks and the first finish.
TEST(WinterParlour, AsksTheShellForEachOfItsEightLocksAndNotForTheClock) {
  MemoryStorage saves;
  saves.entries["room1"] = R"({"Index": 16, "mycoinvar": 1, "coinPoint": 0})";
  Player player(16, saves, Player::Hosted{});
  player.playRoute("key1_taken");
  ASSERT_TRUE(player.room().state().isSet("num7_corrected"));
  EXPECT_EQ(stored(saves, "room1")["coinPoint"], 2 * 10);
  player.playRoute("opener_taken");
  EXPECT_EQ(stored(saves, "room1")["coinPoint"], 3 * 10);

  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(stored(saves, "room1")["coinPoint"], 8 * 10 + 200);
  EXPECT_EQ(stored(saves, "room1")["Index"], 17);
  EXPECT_TRUE(stored(saves, "brellik16").empty());
}

TEST(WinterParlour, TheHallAndTwoCluesShowTheirWaysOnlyOnceUncovered) {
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
      MemoryStorage saves;
      saves.entries["brellik16"] = std::string(R"({"saved":"saved","currentlabel":")") + way.view + "\"" +
                                   (uncovered ? std::string(",\"") + way.uncoveredBy + "\":true" : "") + "}";
      Player player(16, saves);
      ASSERT_EQ(player.view(), way.view);
      EXPECT_EQ(player.reach(way.button).has_value(), uncovered);
    }
  }
}

}  // namespace
}  // namespace brellik
