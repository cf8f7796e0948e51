// What The Nursery does in its own way, beyond the checks that every room gets.

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/display/hit_test.h"
#include "tests/rooms/room_test.h"

namespace brellik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ObjectId kButton = 2;
constexpr ObjectId kDoorKey = 8;

class Nursery : public RoomTest {
 protected:
  Nursery() : RoomTest(7, "brellik7") {}
};

// Opening the drawer writes open1 and the view but not saved, and without saved the next start
// offers no Continue. Play must then drop the leftover open1.
TEST_F(Nursery, OnlyAPickUpMakesAGameToContinueAndPlayForgetsTheRest) {
  {
    Player player(7, saves);
    player.goTo("zoom2");
    player.touch("drawer1.mc");
    EXPECT_TRUE(stored()["open1"]);
    EXPECT_EQ(stored()["currentlabel"], "zoom2");
    EXPECT_FALSE(stored().contains("saved"));
  }
  // A plain Session stays on the title page, where a Player's constructor would already have
  // pressed Continue or Play. The first player is gone by now, so what counts is what it left in
  // saves.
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

  // A tap and single ticks instead of touch, which would settle and skip the frames in between.
  // The button is tried at each of 30 ticks, and taking a second one would push the count past 1.
  player.tap("drawer1.mc");
  for (int ticks = 0; ticks < 30; ++ticks) {
    if (player.reach("drawer1.object2")) player.tap("drawer1.object2");
    player.tick();
  }
  player.settle();
  EXPECT_EQ(player.room().inventory().count(kButton), 1);
  EXPECT_FALSE(player.reach("drawer1.object2"));
}

TEST_F(Nursery, EveryCloseUpThatShowsTheDrawersShowsThemAsTheyWereLeft) {
  Player& player = resume(R"("currentlabel":"main1","open2":true)");
  // Goes to the view and compares the frame of each named clip; 2 stands for an open drawer and 1
  // for a shut one. An empty map makes it a plain walk to the view.
  const auto shows = [&player](const std::string& view, const std::map<std::string, int>& frames) {
    player.goTo(view);
    for (const auto& [clip, frame] : frames)
      EXPECT_EQ(player.find(clip)->frame(), frame) << view << ": " << clip;
  };
  shows("zoom2", {{"nearDrawer2", 2}});
  player.touch("drawer1.mc");
  shows("zoom6", {{"nearDrawer1", 2}, {"farDrawer1", 2}, {"farDrawer2", 2}});
  // Drawer 2 began open, so this touch shuts it: nearDrawer2 goes from 2 to 1 while drawer 1 stays
  // at 2.
  player.touch("drawer2.mc");
  shows("zoom2", {{"nearDrawer2", 1}});
  for (const char* view : {"zoom4", "zoom5", "zoom11"}) shows(view, {{"farDrawer1", 2}, {"farDrawer2", 1}});

  shows("zoom3", {});
  player.touch("drawer3.mc");
  for (const char* view : {"zoom1", "zoom8", "zoom10"}) shows(view, {{"farDrawer3", 2}});
}

TEST_F(Nursery, AButtonBoxIsShutAtEveryVisitAndEmptyOnceItsButtonIsTaken) {
  Player& player = resume(R"("currentlabel":"zoom11","obj_taken21":true)");
  EXPECT_EQ(player.find("buttonBox1")->frame(), 1);
  player.touch("buttonBox1.mc");
  EXPECT_EQ(player.find("buttonBox1")->frame(), 10);
  EXPECT_FALSE(player.reach("buttonBox1.object21"));
  // goTo does nothing when the view is already on show, so the close-up has to be left first for a
  // real second visit.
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
      // A wheel starts on frame 1 and a touch moves it on by one, so 5 takes four touches and 2
      // takes one. Names count from N1, hence n + 1. The wheels must be on frame 1 beforehand, or
      // they would end past the answer.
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
  // Plays up to the step that sets obj_hit8 and drops this player at the end of the statement. The
  // next one takes the game up from the same saves with 270 coins, and the rest of the route
  // brings 200 more.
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

TEST_F(Nursery, OnlyItsOwnThreeLinksLeadOutEachOnAWholeTapWithItsSound) {
  Player& player = resume(R"("currentlabel":"main1")");
  const std::vector<std::string> links = {"hintLink", "developerLink", "socialLink"};
  for (const ClipOnShow& clip : player.roomClips()) {
    // The last part of the path. Without a dot rfind gives npos, and npos + 1 is 0, which keeps
    // the path whole.
    const std::string name = clip.path.substr(clip.path.rfind('.') + 1);
    const bool leadsOnInTheGame =
        name.starts_with("zoom") || name.starts_with("main") || name.starts_with("object");
    // Clips out of reach have no point to tap. Ways to other views and objects are passed over
    // too, since the points were gathered once and would not fit a changed scene.
    if (!clip.at || leadsOnInTheGame || std::find(links.begin(), links.end(), name) != links.end()) continue;
    player.tap(*clip.at);
    if (player.reach("pauseBg.btn")) player.tap("pauseBg.btn");
  }
  EXPECT_THAT(player.system().links, IsEmpty());
  for (const LinkButton& shared : sharedHudLinks()) EXPECT_FALSE(player.reach(shared.clip)) << shared.clip;

  struct Link {
    std::string clip;
    std::string page;
    std::vector<std::string> sounds;
  };
  const std::string hintPage = fileUrl(std::filesystem::path(BRELLIK_LEVELS_DIR) /
                                       "pages/walkthrough/zuvo-brellik-games/room-brellik-7.html");
  for (const Link& link :
       {Link{links[0], hintPage, {"but1"}}, Link{links[1], "https://example.org/games", {}},
        Link{links[2], "https://example.org/social", {"but1"}}}) {
    SCOPED_TRACE(link.clip);
    const std::optional<Point> at = player.reach(link.clip);
    ASSERT_TRUE(at);
    const Rect box = touchBox(*player.find(link.clip));
    EXPECT_GE(std::min(box.width, box.height), 44);
    // Emptied for each link so that the exact lists below hold just what this one press opens and
    // plays. Pressing and releasing are separate calls to show that the page waits for the
    // release.
    player.system().links.clear();
    player.audio().started.clear();
    player.platform().pointerDown(*at);
    EXPECT_THAT(player.system().links, IsEmpty());
    player.platform().pointerUp(*at);
    EXPECT_THAT(player.system().links, ElementsAre(link.page));
    EXPECT_EQ(player.audio().started, link.sounds);
  }
}

/// Expects the view just entered to be playing its glow of the night lamp, and no fade, and the glow then to
/// come to rest.
void expectTheLampGlows(Session& game, const std::string& entry) {
  SCOPED_TRACE(entry);
  const auto glow = [&game] { return game.find("lighting"); };
  ASSERT_NE(glow(), nullptr);
  EXPECT_EQ(glow()->frame(), 2);
  EXPECT_TRUE(glow()->playing());
  EXPECT_EQ(game.find("fade")->frame(), 1);
  EXPECT_FALSE(game.find("fade")->playing());
  game.wait(1000);
  EXPECT_EQ(glow()->frame(), 3);
  EXPECT_FALSE(glow()->playing());
}

TEST_F(Nursery, EveryWayIntoAViewPlaysTheLampGlowAndNothingElse) {
  // Written by hand with saved in it, so that load_btn is offered and the test itself can press it
  // and catch the glow's first frames.
  saves.entries["brellik7"] = R"({"saved":"saved","currentlabel":"zoom5","inv1":[true,1,11,1]})";
  {
    Session game(7, {.levels = BRELLIK_LEVELS_DIR, .storage = &saves});
    game.tap("load_btn");
    expectTheLampGlows(game, "Continue");
    EXPECT_FALSE(game.find("backbtn")->pointer.buttonMode);
    // The order is a path: each button is found in the view that the one before it led to. It is
    // pressed with tap, as touch would settle and let the glow run out before it is looked at.
    for (const auto& [entry, button] :
         std::vector<std::pair<std::string, std::string>>{{"back", "backbtn"},
                                                          {"a main view's arrow", "main2"},
                                                          {"a close-up's spot", "zoom15"},
                                                          {"the Clue Paper's window", "inv_mc.pos1"},
                                                          {"close", "closeBtn"}}) {
      if (button == "closeBtn") {
        EXPECT_FALSE(game.find(button)->pointer.buttonMode);
      }
      game.tap(button);
      expectTheLampGlows(game, entry);
    }
    EXPECT_EQ(game.view(), "zoom15");
  }

  // The door's lock, once its key has turned, sends the room on to the door.
  Player& player =
      resume(R"("currentlabel":"zoom14","obj_hit2":true,"puzzlesolved3":true,"inv1":[true,1,8,1])");
  player.select(kDoorKey);
  player.tap("lock");
  // Ticks one at a time and stops as soon as main2 shows, because the glow is expected on frame 2.
  // The 120 ticks bound the wait if the room does not move on.
  for (int ticks = 0; ticks < 120 && player.view() != "main2"; ++ticks) player.tick();
  ASSERT_EQ(player.view(), "main2");
  expectTheLampGlows(player, "forward");
}

TEST_F(Nursery, TheWalkthroughButtonOffersTheShellsWalkthrough) {
  Player player(7, saves, Player::Hosted{});
  player.tap("WalkThroughMc");
  EXPECT_TRUE(player.reach("walkpanel.opt.btnok"));
  EXPECT_TRUE(player.system().links.empty());
}

}  // namespace
}  // namespace brellik
