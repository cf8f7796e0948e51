// What level 17 adds: which of its locks pay, the hatch that only the trolley uncovers, the toolbox that
// opens at a press or at a look, and a way back to the bench from everywhere beyond its door.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/display/hit_test.h"
#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

class Workshop : public RoomTest {
 protected:
  Workshop() : RoomTest(17, "brellik17") {}

  auto timesHeard(const std::string& sound) {
    return std::count(player().audio().started.begin(), player().audio().started.end(), sound);
  }
};

// Dial locks pay when they wait for no clue, sequence locks always: the locker, the tool safe, the door
// release, the plier box and the keypad, and neither the parts cabinet nor the time switch.
TEST_F(Workshop, InsideTheShellFiveLocksPayAndALockSolvedOnTheBenchPaysOnce) {
  Player& player = resume(R"("currentlabel":"main1")", true);
  // The small copies of the bench's three locks lie under these.
  const char* const buttons[] = {"zoom3", "zoom4", "zoom5"};
  for (const char* button : buttons) player.find(button)->setVisible(false);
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

  for (const char* button : buttons) player.find(button)->setVisible(true);
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 5 * 10 + 200);
  EXPECT_TRUE(stored().empty());
}

TEST_F(Workshop, TheHatchIsThereOnlyOnceTheTrolleyHasRolledAside) {
  Player& player = resume(R"("currentlabel":"main3")");
  EXPECT_FALSE(player.reach("m3zm16.zoom17"));

  Player& after = resume(R"("currentlabel":"main3","i3_hit":true)");
  after.touch("m3zm16.zoom17");
  EXPECT_EQ(after.view(), "zoom17");
  EXPECT_TRUE(isSet("num17_corrected"));
}

// Somewhere on the clip a thumb's square lies wholly on it, with nothing over it.
bool roomForAThumb(Player& player, const std::string& path) {
  constexpr float kThumb = 44;
  constexpr float kEdge = .5F;  // The square's edges lie on no pixel's edge.
  const Clip& clip = *player.find(path);
  const TouchMap map = touchMapOf(player.platform().stage().root());
  const Rect box = touchBox(clip);
  const auto uncovered = [&](float left, float top) {
    constexpr int kSteps = 11;
    constexpr float kStep = (kThumb - 2 * kEdge) / kSteps;
    for (int row = 0; row <= kSteps; ++row) {
      for (int column = 0; column <= kSteps; ++column) {
        const Point point{left + kEdge + column * kStep, top + kEdge + row * kStep};
        if (hitTest(map, point) != &clip) return false;
      }
    }
    return true;
  };
  for (float top = box.y; top + kThumb <= box.bottom(); top += 1) {
    for (float left = box.x; left + kThumb <= box.right(); left += 1) {
      if (uncovered(left, top)) return true;
    }
  }
  return false;
}

// The shut toolbox takes a press on the bench beside the way to its catch, and its key is free to take there.
TEST_F(Workshop, APressOnTheToolboxOpensItBesideTheWayToItsCatch) {
  Player& player = resume(R"("currentlabel":"main1")");
  EXPECT_TRUE(roomForAThumb(player, "m1zm6"));
  EXPECT_TRUE(roomForAThumb(player, "catch.zoom6"));
  player.touch("m1zm6");
  EXPECT_EQ(player.view(), "main1");
  EXPECT_TRUE(isSet("num6_corrected"));
  EXPECT_TRUE(roomForAThumb(player, "m1zm6.mc"));
  player.touch("m1zm6.mc");
  EXPECT_TRUE(isSet("key2_taken"));
}

TEST_F(Workshop, ALookAtTheToolboxsCatchOpensItAndItsKeyIsTakenOnTheBench) {
  Player& player = resume(R"("currentlabel":"main1")");
  player.touch("catch.zoom6");
  EXPECT_EQ(player.view(), "zoom6");
  EXPECT_FALSE(player.reach("m1zm6.mc"));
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
