// What level 18 adds to the engine: music of its own over the shell's, sockets that hold input while they
// play or listen on one child alone, and three sticks that each fit one place.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/display/hit_test.h"
#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

using testing::UnorderedElementsAre;

enum : ObjectId {
  TongueCleaner = 3,
  Cane,
  Bottlecap,
  Bottle,
  ChewingGum,
  Screwdriver,
  Stake,
  StickyStake,
  OilCan = 12,
};

class GardenShed : public RoomTest {
 protected:
  GardenShed() : RoomTest(18, "brellik18") {}

  ObjectId selected() { return player().room().inventory().selected(); }
  std::vector<float> musicVolumes() {
    std::vector<float> volumes;
    for (const auto& music : player().audio().playing("bgSound")) volumes.push_back(music.playback.volume);
    return volumes;
  }
};

TEST_F(GardenShed, InsideTheShellItsMusicJoinsTheShellsAndPauseBringsBackOnlyItsOwn) {
  Player& player = hosted();
  EXPECT_THAT(musicVolumes(), UnorderedElementsAre(1.0F, 0.5F));

  player.tap("pausebtn");
  EXPECT_TRUE(player.audio().playing().empty());
  player.tap("pauseBg.btn");
  EXPECT_THAT(musicVolumes(), UnorderedElementsAre(0.5F));
  EXPECT_EQ(player.audio().playing("bgSound").at(0).package, player.room().clip().package().get());
}

TEST_F(GardenShed, TheWayOutAsksTheShellForNoCoinsAndTheFirstEscapePays) {
  Player& player = hosted();
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 200);
}

// The crack behind the cabinet's bottom board takes the tongue cleaner in the close-up, and only on the
// crack.
TEST_F(GardenShed, TheTongueCleanerFitsTheCrackAndNothingElseOfTheCabinet) {
  Player& player = resume(R"("currentlabel":"zoom2","num2_corrected":true,"inv1":[true,1,3,1])");
  player.select(TongueCleaner);
  player.tap(Point{276, 178});  // The shaving brush on the shelf above.
  EXPECT_FALSE(isSet("i3_hit"));
  EXPECT_EQ(selected(), TongueCleaner);

  player.tap("m1zm2.qqq");
  EXPECT_TRUE(isSet("i3_hit"));
  EXPECT_TRUE(player.locked());
  player.settle();
  EXPECT_TRUE(player.reach("m1zm2.mc"));
}

// The cabinet hangs in the main view and fills the close-up: either view opens it, and each shows the other's
// doing.
TEST_F(GardenShed, TheCabinetOpensInEitherViewAndStandsOpenInTheOther) {
  for (const auto& [opened, other] : {std::pair{"main1", "zoom2"}, std::pair{"zoom2", "main1"}}) {
    SCOPED_TRACE(opened);
    Player& player = resume(R"("currentlabel":"main1")");
    EXPECT_TRUE(player.reach("zoom2"));
    player.goTo(opened);
    player.touch("m1zm2");
    EXPECT_TRUE(isSet("num2_corrected"));
    EXPECT_EQ(player.view(), opened);
    player.goTo(other);
    EXPECT_EQ(player.find("m1zm2")->frame(), 6);
  }
}

// Open, the small cabinet passes a press through to its close-up, where the cleaner fits; and the gum the
// cleaner hooks out is offered in the main view as well.
TEST_F(GardenShed, TheOpenCabinetLeadsToItsCloseUpAndGivesItsGumInBoth) {
  Player& player = resume(R"("currentlabel":"main1","num2_corrected":true,"inv1":[true,1,3,1])");
  player.select(TongueCleaner);
  player.tap(Point{389, 199});  // The crack behind the bottom board.
  player.settle();
  EXPECT_EQ(player.view(), "zoom2");
  EXPECT_FALSE(isSet("i3_hit"));
  EXPECT_EQ(selected(), TongueCleaner);
  player.touch("m1zm2.qqq");
  ASSERT_TRUE(isSet("i3_hit"));

  player.goTo("main1");
  player.touch("m1zm2.mc");
  EXPECT_TRUE(isSet("gum_taken"));
  EXPECT_EQ(held(ChewingGum), 1);
  EXPECT_EQ(player.view(), "main1");
}

// The dashed cane beside the cabinet takes the cane as the seed box does; a tap on it never opens the
// cabinet. The drain's own area lies under the way to its close-up, a thumb wide.
TEST_F(GardenShed, TheCaneIsWantedOnItsOutlineClearOfTheCabinet) {
  Player& player = resume(R"("currentlabel":"main1","inv1":[true,1,4,1])");
  const Rect drain = touchBox(*player.find("drain"));
  EXPECT_GE(std::min(drain.width, drain.height), 44);

  const Point onTheCane[] = {{334, 144}, {322, 172}, {306, 208}, {292, 238}};
  for (const Point point : onTheCane) player.tap(point);
  player.settle();
  EXPECT_FALSE(isSet("num2_corrected"));
  player.select(Cane);
  player.tap(onTheCane[0]);
  EXPECT_TRUE(isSet("i4_hit"));
}

// The cane reaches the seed box, the sticky stake the key; the bare stake is only looked at.
TEST_F(GardenShed, EachOfTheThreeSticksHasItsOwnPlace) {
  struct Place {
    const char* view;
    const char* clip;
    const char* flag;
    ObjectId wrong, right;
  };
  for (const Place& place : {Place{"main1", "m1zm3", "i4_hit", StickyStake, Cane},
                             Place{"zoom4", "m1zm4", "i10_hit", Cane, StickyStake}}) {
    SCOPED_TRACE(place.clip);
    Player& player = resume(std::string(R"("currentlabel":")") + place.view + R"(","i8_hit":true,)" +
                            R"("inv1":[true,1,4,1],"inv2":[true,2,9,1],"inv3":[true,3,10,1])");
    player.select(Stake);
    EXPECT_EQ(player.view(), "iner1");
    player.touch("closeBtn");
    EXPECT_EQ(player.view(), place.view);

    player.select(place.wrong);
    player.tap(place.clip);
    EXPECT_FALSE(isSet(place.flag));
    EXPECT_EQ(selected(), place.wrong);
    player.select(place.right);
    player.tap(place.clip);
    EXPECT_TRUE(isSet(place.flag));
  }
}

// Most uses hold input while their clip plays; the bottle and the cap in the oil can's window do not.
TEST_F(GardenShed, UsesHoldInputUntilTheirClipRestsSaveThoseOfTheOilCan) {
  Player& player =
      resume(R"("currentlabel":"main1","num40_corrected":true,)"
             R"("inv1":[true,1,4,1],"inv2":[true,2,12,1],"inv3":[true,3,6,1],"inv4":[true,4,5,1])");
  player.select(Cane);
  player.tap("m1zm3");
  EXPECT_TRUE(player.locked());
  player.settle();
  EXPECT_FALSE(player.locked());

  player.select(OilCan);
  ASSERT_EQ(player.view(), "iner2");
  player.select(Bottle);
  player.tap("iner2mc");
  EXPECT_TRUE(isSet("i6_hit"));
  EXPECT_FALSE(player.locked());
  player.settle();
  player.select(Bottlecap);
  player.tap("iner2mc");
  EXPECT_TRUE(isSet("i5_hit"));
  EXPECT_FALSE(player.locked());
}

// The tongs' flag is stored before the door has swung, so a game quit then ends on Continue.
TEST_F(GardenShed, AGameQuitWhileTheDoorSwingsEndsOnContinue) {
  Player& player = resume(R"("currentlabel":"main1","i14_hit":true,"i13_hit":true)");
  player.settle();
  EXPECT_TRUE(player.ended());
  EXPECT_TRUE(stored().empty());
}

}  // namespace
}  // namespace brellik
