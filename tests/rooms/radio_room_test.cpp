// What level 19 adds: of the strongbox's drums and the spares cabinet's keypad, both armed in the room, only
// the lock armed last counts there; the strongbox keeps the log only when opened in its close-up, and its
// card can still be read up close; the log's window hides its close button while the log lies open; and
// inside the shell its music joins the shell's and each of its three locks pays once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

enum : ObjectId { Screwdriver = 4, Book = 5 };

class RadioRoom : public RoomTest {
 protected:
  RadioRoom() : RoomTest(19, "brellik19") {}

  /// Taps the parts `prefix` + n, for each n in turn, wherever they are: in the room both locks lie under the
  /// ways to their close-ups, out of a finger's reach.
  void taps(const std::string& clip, const std::vector<int>& parts) {
    for (const int part : parts) {
      Clip& button = player().room().clip().at(clip + ".a" + std::to_string(part));
      button.handle(Pointer::Tap, button, {});
      player().settle();
    }
  }
};

TEST_F(RadioRoom, InTheRoomOnlyTheLockArmedLastCountsAndTheKeypadNeverOpensTheStrongbox) {
  // Both locks have their clues. Just after the plate comes off, the strongbox's drums are armed last.
  Player& player = resume(R"("currentlabel":"main1","screwdriver_taken":true,"Clue1_saw":true,)"
                          R"("i3_hit":true,"inv1":[true,1,4,1])");
  player.select(Screwdriver);
  player.touch("m1zm3");
  ASSERT_TRUE(isSet("i4_hit"));
  ASSERT_EQ(player.room().clip().at("m1zm3").frame(), 47);
  // The keypad's own answer, and more presses than the drums have entries: neither lock opens.
  taps("m1zm4", {1, 6, 7, 8, 1, 6, 7, 8, 8});
  EXPECT_FALSE(isSet("num3_corrected"));
  EXPECT_FALSE(isSet("num4_corrected"));

  // Entering the room again arms the keypad last: drums set to their answer open nothing.
  Player& again = resume(R"("currentlabel":"main1","Clue1_saw":true,"i3_hit":true,"i4_hit":true)");
  taps("m1zm3", {1, 1, 1, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4});
  EXPECT_EQ(again.room().clip().at("m1zm3.a4").frame(), 5);
  EXPECT_FALSE(isSet("num3_corrected"));
  EXPECT_FALSE(isSet("num4_corrected"));
  taps("m1zm4", {1, 6, 7, 8});
  EXPECT_TRUE(isSet("num4_corrected"));
  EXPECT_FALSE(isSet("num3_corrected"));
}

TEST_F(RadioRoom, TheStrongboxTakesTheLogOnlyWhenOpenedInItsCloseUpAndItsCardCanBeReadAgain) {
  const std::string opened = R"("i4_hit":true,"num3_corrected":true,"stick3_taken":true,"inv1":[true,1,5,1])";
  Player& room = resume(R"("currentlabel":"main1",)" + opened);
  EXPECT_EQ(room.room().clip().at("m1zm3").frame(), room.room().clip().at("m1zm3").lastFrame());
  EXPECT_EQ(room.room().inventory().count(Book), 1);

  Player& closeUp = resume(R"("currentlabel":"zoom3",)" + opened);
  closeUp.settle();
  EXPECT_EQ(closeUp.view(), "main1");
  EXPECT_EQ(closeUp.room().inventory().count(Book), 0);
  EXPECT_EQ(reload().room().inventory().count(Book), 0);

  // The door's clue is on the card inside, so the open strongbox still leads to a close-up of it.
  Player& later = reload();
  later.touch("m1zm3.zoom5");
  EXPECT_EQ(later.view(), "zoom5");
  later.touch("backbtn");
  EXPECT_EQ(later.view(), "main1");
}

TEST_F(RadioRoom, InsideTheShellItsMusicJoinsTheShellsAndEachOfItsThreeLocksPaysOnce) {
  Player& player = hosted();
  // The room's music joins the shell's, at half its volume.
  const auto music = player.audio().playing("bgSound");
  ASSERT_EQ(music.size(), 2U);
  EXPECT_EQ(music[1].playback.volume, 0.5F);
  player.playRoute();
  player.wait(4000);
  EXPECT_EQ(player.page(), "level");
  EXPECT_EQ(coins(), 3 * 10);
}

TEST_F(RadioRoom, TheLogsCloseButtonIsDimmedWhileTheLogLiesOpenAndBrightOnceItHasShut) {
  Player& player = resume(R"("currentlabel":"main1","stick3_taken":true,"inv1":[true,1,5,1])");
  player.select(Book);
  ASSERT_EQ(player.view(), "iner1");
  const Clip& close = *player.find("closeBtn");
  const auto closeBright = [&close] { return close.visible() && close.alpha() == 1.F; };
  EXPECT_TRUE(closeBright());
  player.tap("iner1mc");
  player.wait(1000);
  EXPECT_TRUE(player.locked());
  EXPECT_TRUE(close.visible());
  EXPECT_LT(close.alpha(), 0.5F);
  player.settle();
  EXPECT_TRUE(closeBright());
  // Read again, the button dims and brightens as before, and then closes the window.
  player.touch("iner1mc");
  EXPECT_TRUE(closeBright());
  player.touch("closeBtn");
  EXPECT_EQ(player.view(), "main1");
  EXPECT_TRUE(isSet("Clue1_saw"));
}

}  // namespace
}  // namespace brellik
