// Level 12 inside the shell: its nine lock openings, the two stages of the wall safe among them, each pay.

#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

class GuestSuite : public RoomTest {
 protected:
  GuestSuite() : RoomTest(12, "brellik12") {}
};

TEST_F(GuestSuite, PaysForEachOpeningAndForItsEndAcrossARestart) {
  // Up to the safe's first stage: the cabinet, the clock box and the jewel box.
  hosted().playRoute("num3_corrected");
  EXPECT_EQ(coins(), 3 * 10);

  Player& player = hosted();
  player.playRoute("puzzlesolved3");
  EXPECT_EQ(coins(), 4 * 10);
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 9 * 10 + 200);
  EXPECT_EQ(stored("room1")["Index"], 13);
}

TEST_F(GuestSuite, TheBathroomAndAllThatLeadsOutWaitBehindTheCrownDoor) {
  Player& player = reload();
  EXPECT_THROW(player.goTo("main5"), std::runtime_error);

  // The other rooms give the crown key; the door takes it and shows the way in.
  player.playRoute("triobj_taken");
  player.goTo("main5");
  EXPECT_FALSE(isSet("num30_corrected"));
}

TEST_F(GuestSuite, TheOpenBookDimsTheCloseButtonThatWaitsForItToShut) {
  Player& player = reload();
  player.playRoute("Clue1_saw");
  player.goTo("iner1");
  const Clip& close = player.room().clip().at("closeBtn");
  player.tap("iner1mc");
  player.wait(1000);
  EXPECT_TRUE(close.visible());
  EXPECT_LT(close.alpha(), 0.5F);

  player.settle();
  EXPECT_TRUE(isSet("Clue1_saw"));
  EXPECT_EQ(close.alpha(), 1.F);
  EXPECT_TRUE(player.reach("closeBtn"));
}

TEST_F(GuestSuite, TheCabinetsPowerSwitchRocksWhenPressedAndStaysOn) {
  Player& player = reload();
  player.playRoute("circleobj_taken");
  player.goTo("zoom8");
  Clip& lever = player.room().clip().at("m2zm8.sw");
  player.tap("m2zm8.sw");
  player.wait(300);
  EXPECT_GT(lever.frame(), 1);

  player.wait(1500);
  EXPECT_EQ(lever.frame(), 1);
}

}  // namespace
}  // namespace brellik
