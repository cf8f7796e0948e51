// What The Nursery does in its own way, beyond the checks that every room gets.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

constexpr ObjectId kButton = 2;

class Nursery : public RoomTest {
 protected:
  Nursery() : RoomTest(7, "brellik7") {}
};

TEST_F(Nursery, OnlyAPickUpMakesAGameToContinueAndPlayForgetsTheRest) {
  {
    Player player(7, saves);
    player.goTo("zoom2");
    player.touch("drawer1.mc");
    EXPECT_TRUE(stored()["open1"]);
    EXPECT_EQ(stored()["currentlabel"], "zoom2");
    EXPECT_FALSE(stored().contains("saved"));
  }
  Session again(7, {.levels = BRELLIK_LEVELS_DIR, .storage = &saves});
  EXPECT_FALSE(again.reach("load_btn"));
  again.tap("play_btn");
  EXPECT_FALSE(stored().contains("open1"));
  EXPECT_EQ(again.view(), "main1");
}

// A drawer gives input back before its last frame, where a taken pick-up used to be hidden only then.
TEST_F(Nursery, ADrawerOpenedAgainOffersNoSecondButton) {
  Player& player = resume(R"("currentlabel":"zoom2","open1":true)");
  player.touch("drawer1.object2");
  player.touch("drawer1.mc");
  EXPECT_EQ(stored()["open1"], false);
  EXPECT_EQ(player.find("drawer1")->frame(), 1);

  player.tap("drawer1.mc");
  for (int ticks = 0; ticks < 30; ++ticks) {
    if (player.reach("drawer1.object2")) player.tap("drawer1.object2");
    player.tick();
  }
  player.settle();
  EXPECT_EQ(player.room().inventory().count(kButton), 1);
  EXPECT_FALSE(player.reach("drawer1.object2"));
}

TEST_F(Nursery, AButtonBoxIsShutAtEveryVisitAndEmptyOnceItsButtonIsTaken) {
  Player& player = resume(R"("currentlabel":"zoom11","obj_taken21":true)");
  EXPECT_EQ(player.find("buttonBox1")->frame(), 1);
  player.touch("buttonBox1.mc");
  EXPECT_EQ(player.find("buttonBox1")->frame(), 10);
  EXPECT_FALSE(player.reach("buttonBox1.object21"));
  player.stepBack();
  player.goTo("zoom11");
  EXPECT_EQ(player.find("buttonBox1")->frame(), 1);
}

TEST_F(Nursery, TheDoorWantsAllThreeButtonsAtOnce) {
  Player& player = resume(R"("currentlabel":"zoom14","inv1":[true,1,2,2])");
  player.select(kButton);
  player.touch("lock");
  EXPECT_EQ(player.find("lock")->frame(), 1);
  EXPECT_EQ(player.room().inventory().selected(), kButton);
}

TEST_F(Nursery, AWheelStopsAtItsEndAndSpringsBackWhenThePlayerStepsAway) {
  Player& player = resume(R"("currentlabel":"zoom7","Clue1_saw":true)");
  Clip* wheel = player.find("screwdriverBox.N1");
  for (int taps = 0; taps < 9; ++taps) player.touch("screwdriverBox.N1");
  EXPECT_EQ(wheel->frame(), wheel->lastFrame());

  player.stepBack();
  player.goTo("zoom7");
  EXPECT_EQ(player.find("screwdriverBox.N1")->frame(), 1);
}

TEST_F(Nursery, TheRightWheelsWaitForTheirClueAndThenMustBeSetAgain) {
  Player& player = resume(R"("currentlabel":"zoom7")");
  const std::vector<int> answer = {5, 4, 3, 2};
  const auto setWheels = [&] {
    for (std::size_t n = 0; n < answer.size(); ++n) {
      for (int taps = 1; taps < answer[n]; ++taps) player.touch("screwdriverBox.N" + std::to_string(n + 1));
    }
  };
  setWheels();
  EXPECT_FALSE(player.room().state().isSet("puzzlesolved1"));

  player.stepBack();
  player.goTo("zoom8");
  player.touch("clueClip.mc2");
  EXPECT_TRUE(player.room().state().isSet("Clue1_saw"));
  player.stepBack();
  player.goTo("zoom7");
  setWheels();
  EXPECT_TRUE(player.room().state().isSet("puzzlesolved1"));
}

/// The Nursery inside the real shell, from the first start of the whole game.
TEST_F(Nursery, AFirstGameFinishesTheNurseryWith470CoinsAndOpensLevel8) {
  Player(7, saves, Player::Hosted{}).playRoute("obj_hit8");
  EXPECT_EQ(stored("room1")["coinPoint"], 250 + 2 * 10);

  Player player(7, saves, Player::Hosted{});
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(stored("room1")["coinPoint"], 470);
  EXPECT_EQ(stored("room1")["Index"], 8);
  EXPECT_TRUE(stored().empty());
}

TEST_F(Nursery, TheWalkthroughButtonOffersTheShellsWalkthrough) {
  Player player(7, saves, Player::Hosted{});
  player.tap("WalkThroughMc");
  EXPECT_TRUE(player.reach("walkpanel.opt.btnok"));
  EXPECT_TRUE(player.system().links.empty());
}

}  // namespace
}  // namespace brellik
