// The engine's own rules, played on level 10.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Engine : public RoomTest {
 protected:
  Engine() : RoomTest(10, "brellik10") {}

  // Hides the inherited function to add a default: a saved game that holds nothing but the view
  // main1.
  Player& resume(const std::string& members = R"("currentlabel":"main1")") {
    return RoomTest::resume(members);
  }

  /// The slots' items, up to the first empty one.
  std::vector<ObjectId> carried() {
    std::vector<ObjectId> items;
    // Slots count from 1. An item behind a gap is not listed, so an expected list also shows that
    // the strip has closed up.
    for (int k = 1; k <= Inventory::itemcount && player().room().inventory().slot(k).objectId != 0; ++k) {
      items.push_back(player().room().inventory().slot(k).objectId);
    }
    return items;
  }

  auto timesHeard(const std::string& sound) {
    return std::count(player().audio().started.begin(), player().audio().started.end(), sound);
  }
};

TEST_F(Engine, ContinueShowsOnlyOverASavedGameAndPlayClearsIt) {
  const Surroundings surroundings{.levels = BRELLIK_LEVELS_DIR, .storage = &saves};
  Session fresh(10, surroundings);
  EXPECT_EQ(fresh.view(), "start");
  EXPECT_FALSE(fresh.reach("btnContinue"));

  EXPECT_EQ(resume(R"("currentlabel":"zoom2","rubber_taken":true)").view(), "zoom2");
  // The save still says that the rubber is taken, so finding it in the room again shows that Play
  // started from nothing.
  Session again(10, surroundings);
  again.tap("btnPlay");
  EXPECT_EQ(again.view(), "main1");
  EXPECT_TRUE(again.reach("rub"));
}

TEST_F(Engine, BadStoredValuesReadAsAbsentAndTheRestIsKept) {
  for (const std::string label : {R"("zoom25")", R"("iner1")", "7"}) {
    // None of the three labels can be resumed into, so each leads to main1. The flag "yes" is not
    // true, which leaves the rubber in the room, while the valid flag beside it counts.
    Player& player = resume(R"("currentlabel":)" + label + R"(,"rubber_taken":"yes","bluehandle_taken":true,
        "inv1":[true,1,8,1],"inv2":[true,2,99,1],"inv3":"x","inv4":[true,4,8,1])");
    EXPECT_EQ(player.view(), "main1");
    EXPECT_TRUE(player.reach("rub"));
    EXPECT_FALSE(player.reach("m1zm3"));
    EXPECT_THAT(carried(), ElementsAre(8));
    // Slot 1 alone is kept: item 99 is refused, "x" is no slot, and the fourth repeats item 8.
    // Counting the empty slots catches a bad one left behind a gap, which carried() would miss.
    EXPECT_EQ(player.room().inventory().emptySlots(), 19);
  }
}

TEST_F(Engine, OnlyTheActiveLockOpensAndOnlyOnce) {
  Player& player = resume(R"("currentlabel":"main1","num3_corrected":true)");
  // The small copies of the two locks lie under these.
  player.find("zoom1")->setVisible(false);
  player.find("zoom2")->setVisible(false);
  turn("m1zm1", {8, 4, 9, 10});
  // The last dial did reach 10, so the lock stayed shut because it is not the active one and not
  // because the taps missed.
  EXPECT_EQ(player.find("m1zm1.a4")->frame(), 10);
  EXPECT_FALSE(isSet("num1_corrected"));

  turn("m1zm2", {4, 5, 6, 2, 3, 7});
  EXPECT_TRUE(player.locked());
  // Lifts the input lock early, so that the next tap arrives while the solved lock is still busy.
  // The sound must not be heard a second time.
  player.room().enabletrue();
  player.tap("m1zm1.a1");
  EXPECT_EQ(timesHeard("cub"), 1);
}

TEST_F(Engine, TheRightAnswerIsSilentBeforeItsClue) {
  resume(R"("currentlabel":"zoom2")");
  // The test above gets a response to these same numbers, but there num3_corrected is set.
  turn("m1zm2", {4, 5, 6, 2, 3, 7});
  EXPECT_FALSE(isSet("num2_corrected"));
  EXPECT_EQ(timesHeard("cub"), 0);
}

// The washed towel is the grid cabinet's clue. Its pictures can be read before the washing ends, so a player
// who closes the window then has seen the clue and the cabinet must hear its answer.
TEST_F(Engine, AClueCountsFromTheFrameItCanBeRead) {
  Player& player =
      resume(R"("currentlabel":"main2","i17_hit":true,"inv1":[true,1,16,1],"inv2":[true,2,15,1])");
  player.select(16);
  player.select(15);
  player.tap("iner3mc");
  player.wait(2300);
  EXPECT_TRUE(isSet("Clue3_saw"));
  player.tap("closeBtn");
  player.goTo("zoom7");
  turn("m2zm7", {4, 3, 2, 5});
  player.wait(1000);
  EXPECT_TRUE(isSet("num7_corrected"));
}

TEST_F(Engine, AWrongTapIsNotANewFirstTap) {
  Player& player =
      resume(R"("currentlabel":"zoom12","i23_hit":true,"i24_hit":true,"i27_hit":true,"Clue4_saw":true)");
  const auto keys = [&](const std::string& parts) {
    for (const char part : parts) player.tap(std::string("m3zm12.a") + part);
  };
  // The right order is 12211212, here with one more 1 in front. The second 1 breaks the run and is
  // dropped; if it counted as a new first tap, the rest would complete the order.
  keys("112211212");
  EXPECT_FALSE(isSet("num12_corrected"));
  // The taps above end in 12, which is the start of a new run. The first 2 here continues it and
  // the second breaks it, so the next line begins from nothing.
  keys("22");
  keys("12211212");
  EXPECT_TRUE(isSet("num12_corrected"));
}

TEST_F(Engine, TheOpeningDelayDiesWithItsView) {
  Player& player = resume(R"("currentlabel":"zoom1")");
  turn("m1zm1", {8, 4, 9, 10});
  player.room().enabletrue();  // As any clip that comes to rest does.
  player.tap("backbtn");
  player.tap("zoom2");
  // Outlasts the delay begun in zoom1. If that had survived the change of view, it could act on
  // the lock now on show, which has to stay at frame 1.
  player.wait(1000);
  EXPECT_EQ(player.find("m1zm2")->frame(), 1);
}

TEST_F(Engine, EveryItemThatFliesLandsExactlyOnce) {
  Player& player = resume(R"("currentlabel":"main1","inv1":[true,1,3,1])");
  for (const char* item : {"rub", "m1zm3"}) {
    player.tap(item);
    // Lifts the input lock during the flight, so that the second item takes off while the first is
    // still in the air.
    player.room().enabletrue();
  }
  player.tap("inv_mc.pos1");
  player.tap("m1zm6");  // Closes the strip up under the flights.
  // Changing views twice during the flights must neither lose an item nor land it again. Item 3 is
  // spent, so 5 and 8 end up in the first two slots.
  player.tap("zoom3");
  player.tap("backbtn");
  EXPECT_FALSE(player.reach("rub"));
  player.wait(600);
  EXPECT_THAT(carried(), ElementsAre(5, 8));
}

TEST_F(Engine, AFlightDoesNotOutliveTheLevel) {
  Player& player = resume();
  player.tap("rub");
  // The rubber is still in flight here. Were it to land later, it would be saved, and the store
  // would no longer be empty.
  player.room().removel();
  player.wait(1000);
  EXPECT_EQ(saves.entries.at("brellik10"), "{}");
}

TEST_F(Engine, AContainerKeepsItsWindowWhileTheStripClosesUpAndLeavesWhenSpent) {
  Player& player =
      resume(R"("currentlabel":"zoom3","inv1":[true,1,6,1],"inv2":[true,2,5,1],"inv3":[true,3,9,3])");
  player.select(5);
  player.select(6);
  EXPECT_EQ(player.find("name_txt")->text(), "Pipe");
  player.touch("iner1mc");
  EXPECT_EQ(player.find("inv_mc.pos1")->frame(), 1);
  // One item has been used up, so item 9 moves from the third slot to the second and brings its
  // count of 3 along.
  EXPECT_EQ(player.find("inv_mc.pos2.txt")->text(), "3");
  player.touch("iner1mc.mc");
  player.touch("closeBtn");
  EXPECT_EQ(player.view(), "zoom3");
  // The container is gone as well, and item 7 has joined behind 9.
  EXPECT_THAT(carried(), ElementsAre(9, 7));
}

// The seventh spray completes the order, and the three sprays are done with: they leave as its puff ends, and
// as soon as the player leaves the close-up, opens a window or quits before that.
TEST_F(Engine, TheSpraysLeaveOnceTheOrderIsCompleteHoweverSoonTheCloseUpIsLeft) {
  constexpr ObjectId kToolbox = 29;
  // Each way runs right after the seventh spray, from a freshly resumed game, so no way profits
  // from what another one did.
  const std::pair<const char*, std::function<void(Player&)>> ways[] = {
      {"staying", [](Player& player) { player.settle(); }},
      {"stepping back", [](Player& player) { player.touch("backbtn"); }},
      {"opening the toolbox", [](Player& player) { player.select(kToolbox); }},
      {"quitting", [this](Player&) { reload(); }},
  };
  for (const auto& [way, leave] : ways) {
    Player& player = resume(R"("currentlabel":"zoom14","inv1":[true,1,20,1],"inv2":[true,2,21,1],)"
                            R"("inv3":[true,3,29,1],"inv4":[true,4,22,1])");
    for (const ObjectId spray : {20, 22, 22, 21, 22, 20}) {
      player.select(spray);
      player.touch("m3zm21");
    }
    // After six of the seven sprays nothing is used up, and the items still lie in the order of
    // their slots.
    EXPECT_THAT(carried(), ElementsAre(20, 21, 29, 22)) << way;
    player.select(21);
    player.tap("m3zm21");
    // The order counts as complete before the player leaves; the sprays themselves may go later.
    ASSERT_TRUE(isSet("num21_corrected")) << way;
    leave(player);
    // The toolbox was third, so finding it alone also shows that the strip has closed up to the
    // first slot.
    EXPECT_THAT(carried(), ElementsAre(kToolbox)) << way;
  }
}

TEST_F(Engine, AtMostOneCopyOfTheMusicPlays) {
  Player& player = resume();
  const auto music = [&] { return player.audio().playing("bgSound"); };
  EXPECT_THAT(music(), IsEmpty());
  player.tap("mutebtn");
  player.tap("mutebtn");
  player.wait(2000);
  player.tap("pausebtn");
  EXPECT_THAT(player.audio().playing(), IsEmpty());
  EXPECT_FALSE(player.reach("mutebtn"));

  // The pause screen keeps taps from the mute button. Letting them through allows the sound to be
  // switched off and on during the pause, which must not add a second copy when play goes on.
  player.find("pauseBg")->pointer.enabled = false;
  player.tap("mutebtn");
  player.tap("mutebtn");
  player.tap("pausebtn");
  ASSERT_THAT(music(), SizeIs(1));
  // The music had run for 2000 ms at the pause and has to go on from there, not from its
  // beginning.
  EXPECT_NEAR(music()[0].positionMs, 2000, 20);
}

TEST_F(Engine, TheWalkthroughAndHintButtonsOpenAPageThatExists) {
  Player& player = resume();
  player.tap("WalkThroughMc");
  player.tap("commentMc");
  const auto page =
      std::filesystem::path(BRELLIK_LEVELS_DIR) / "pages/walkthrough/zuvo-brellik-games/room-brellik-10.html";
  // Both buttons lead to the same page, hence two equal links.
  EXPECT_THAT(player.system().links, ElementsAre(fileUrl(page), fileUrl(page)));
  EXPECT_TRUE(std::filesystem::exists(page));
}

}  // namespace
}  // namespace brellik
