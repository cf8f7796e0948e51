// What The Clockmaker's Study adds to the engine, and the faults mended in its rules.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

constexpr ObjectId kGreenBattery = 3;
constexpr ObjectId kRedBattery = 4;
constexpr ObjectId kClock = 8;
constexpr ObjectId kLitTorch = 9;

class Study : public RoomTest {
 protected:
  Study() : RoomTest(8, "brellik8") {}

  int frameOf(const std::string& path) { return player().find(path)->frame(); }
};

// The lit torch used on the cupboard before its bag was taken once played the cupboard past the bag for good,
// and without the bag the first door could never open.
TEST_F(Study, TheTorchWaitsUntilTheBagIsTakenSoTheBagIsNeverShutAway) {
  Player& player = resume(R"("currentlabel":"main1","i5_hit":true,"torchlight_taken":true,
      "inv1":[true,1,9,1])");
  ASSERT_EQ(frameOf("m1zm1"), 5);
  player.select(kLitTorch);
  player.touch("m1zm1");
  EXPECT_FALSE(isSet("i9_hit"));
  EXPECT_EQ(frameOf("m1zm1"), 5);
  EXPECT_EQ(player.room().inventory().selected(), kLitTorch);

  player.touch("m1zm1.mc");
  EXPECT_TRUE(isSet("bag_taken"));
  player.select(kLitTorch);
  player.touch("m1zm1");
  EXPECT_TRUE(isSet("i9_hit"));
  EXPECT_EQ(frameOf("m1zm1"), player.find("m1zm1")->lastFrame());
  EXPECT_EQ(held(kLitTorch), 0);
}

TEST_F(Study, EitherBatteryMayGoIntoTheTorchFirst) {
  Player& player = resume(R"("currentlabel":"main1","torch_taken":true,"battery1_taken":true,
      "battery2_taken":true,"inv1":[true,1,6,1],"inv2":[true,2,3,1],"inv3":[true,3,4,1])");
  player.goTo("iner1");
  for (const ObjectId battery : {kRedBattery, kGreenBattery}) {
    player.select(battery);
    player.touch("iner1mc");
    EXPECT_EQ(held(battery), 0);
  }
  EXPECT_TRUE(isSet("i3_hit") && isSet("i4_hit"));
  EXPECT_TRUE(player.reach("iner1mc.mc"));
}

// A press on a knob of the set clock once stopped its face half open.
TEST_F(Study, APressDuringTheClocksOpeningLetsItOpenAllTheWay) {
  Player& player = resume(R"("currentlabel":"main1","clock_taken":true,"inv1":[true,1,8,1])");
  player.goTo("iner3");
  for (const char* knob : {"q1", "q1", "q1", "q1", "q1", "q2", "q2", "q2", "q2", "q2"}) {
    player.tap(std::string("iner3mc.") + knob);
  }
  EXPECT_TRUE(isSet("Clue3_saw"));
  player.wait(100);
  player.tap("iner3mc.q1");
  player.settle();
  EXPECT_EQ(frameOf("iner3mc"), player.find("iner3mc")->lastFrame());
  EXPECT_EQ(frameOf("iner3mc.a1"), 6);
}

// The door's studs answer only once both halves of their clue have been seen, and only in the view.
TEST_F(Study, TheDoorsStudsWaitForTheBlueprintAndTheClock) {
  struct Case {
    const char* seen;
    bool opens;
  };
  for (const Case& c : {Case{R"("num5_corrected":true)", false}, Case{R"("Clue3_saw":true)", false},
                        Case{R"("num5_corrected":true,"Clue3_saw":true)", true}}) {
    SCOPED_TRACE(c.seen);
    Player& player =
        resume(R"("currentlabel":"zoom6","clock_taken":true,"inv1":[true,1,8,1],)" + std::string(c.seen));
    for (const char* stud : {"a1", "a2", "a3", "a4"}) player.touch(std::string("m1zm6.") + stud);
    EXPECT_EQ(isSet("num6_corrected"), c.opens);
    EXPECT_EQ(player.view(), c.opens ? "main1" : "zoom6");
    EXPECT_EQ(held(kClock), c.opens ? 0 : 1);
    EXPECT_EQ(isSet("puzzlesolved1"), c.opens);
  }
}

TEST_F(Study, TheSafesLittlePanelShowsThePiecesPlacedSoFar) {
  Player& player = resume(R"("currentlabel":"main3","i25_hit":true,"i16_hit":true,"i19_hit":true)");
  EXPECT_EQ(frameOf("m3zm24"), 20);
  EXPECT_THAT(
      (std::vector{frameOf("m3zm24.m3zm25.c1"), frameOf("m3zm24.m3zm25.c2"), frameOf("m3zm24.m3zm25.c4")}),
      testing::ElementsAre(10, 1, 10));
  EXPECT_TRUE(player.reach("m3zm24.zoom25"));
}

// By itself the study has no walkthrough to sell, so its walkthrough button waits for the shell.
TEST_F(Study, ByItselfOnlyTheHintButtonOpensAPage) {
  Player& player = resume(R"("currentlabel":"main1")");
  player.tap("WalkThroughMc");
  EXPECT_THAT(player.system().links, testing::IsEmpty());
  player.tap("commentMc");
  const auto page =
      std::filesystem::path(BRELLIK_LEVELS_DIR) / "pages/walkthrough/zuvo-brellik-games/room-brellik-8.html";
  EXPECT_THAT(player.system().links, testing::ElementsAre(fileUrl(page)));
  EXPECT_TRUE(std::filesystem::exists(page));
}

// Level select sells the study for 500: a player three films short earns them, and the room then asks for
// coins only for its two doors, besides the 200 of a first completion.
TEST_F(Study, InsideTheShellItIsBoughtAndPaysForItsTwoSelfOpeningDoorsAndItsEnd) {
  saves.entries["room1"] = R"({"Index": 8, "mycoinvar": 0, "coinPoint": 470})";
  {
    Session shell(std::nullopt, {.levels = BRELLIK_LEVELS_DIR, .storage = &saves});
    shell.wait(4000);
    for (const char* button : {"alertpanel.close_bt", "play_btnkk", "play_btnm", "comm.commonlevel.S8"}) {
      shell.tap(button);
    }
    for (int film = 0; film < 3; ++film) {
      shell.tap("purchasepanel.mc2");
      shell.wait(5100);
    }
    EXPECT_EQ(coins(), 500);
  }

  Player& player = hosted();
  EXPECT_EQ(stored("room1")["mycoinvar"], 1);
  player.tap("WalkThroughMc");
  EXPECT_TRUE(player.find("walkpanel")->visible());
  player.tap("walkpanel.close_bt");
  player.playRoute("i15_hit");
  EXPECT_EQ(coins(), 2 * 10);
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 2 * 10 + 200);
  EXPECT_EQ(stored("room1")["Index"], 9);
  EXPECT_TRUE(stored().empty());
}

}  // namespace
}  // namespace brellik
